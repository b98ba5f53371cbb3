// cefsim: the CEF 109 declarations of CefDownloadItem.
// Declarations only: clients implement the handler interfaces, the
// simulated libcef.dll and wrapper library implement the rest.

#ifndef CEF_INCLUDE_CEF_DOWNLOAD_ITEM_H_
#define CEF_INCLUDE_CEF_DOWNLOAD_ITEM_H_
#pragma once

#include "include/cef_base.h"

// State of one download.
class CefDownloadItem : public virtual CefBaseRefCounted {
 public:
  virtual bool IsValid() = 0;

  virtual bool IsInProgress() = 0;

  virtual bool IsComplete() = 0;

  virtual bool IsCanceled() = 0;

  virtual int64 GetCurrentSpeed() = 0;

  virtual int GetPercentComplete() = 0;

  virtual int64 GetTotalBytes() = 0;

  virtual int64 GetReceivedBytes() = 0;

  virtual CefBaseTime GetStartTime() = 0;

  virtual CefBaseTime GetEndTime() = 0;

  virtual CefString GetFullPath() = 0;

  virtual uint32 GetId() = 0;

  virtual CefString GetURL() = 0;

  virtual CefString GetOriginalUrl() = 0;

  virtual CefString GetSuggestedFileName() = 0;

  virtual CefString GetContentDisposition() = 0;

  virtual CefString GetMimeType() = 0;
};

#endif  // CEF_INCLUDE_CEF_DOWNLOAD_ITEM_H_
