// cefsim: the CEF 109 declarations of CefX509CertPrincipal,
// CefX509Certificate.
// Declarations only: clients implement the handler interfaces, the
// simulated libcef.dll and wrapper library implement the rest.

#ifndef CEF_INCLUDE_CEF_X509_CERTIFICATE_H_
#define CEF_INCLUDE_CEF_X509_CERTIFICATE_H_
#pragma once

#include <vector>

#include "include/cef_base.h"
#include "include/cef_values.h"

class CefX509CertPrincipal : public virtual CefBaseRefCounted {
 public:
  virtual CefString GetDisplayName() = 0;

  virtual CefString GetCommonName() = 0;

  virtual CefString GetLocalityName() = 0;

  virtual CefString GetStateOrProvinceName() = 0;

  virtual CefString GetCountryName() = 0;

  virtual void GetStreetAddresses(std::vector<CefString>& addresses) = 0;

  virtual void GetOrganizationNames(std::vector<CefString>& names) = 0;

  virtual void GetOrganizationUnitNames(std::vector<CefString>& names) = 0;

  virtual void GetDomainComponents(std::vector<CefString>& components) = 0;
};

class CefX509Certificate : public virtual CefBaseRefCounted {
 public:
  typedef std::vector<CefRefPtr<CefBinaryValue>> IssuerChainBinaryList;

  virtual CefRefPtr<CefX509CertPrincipal> GetSubject() = 0;

  virtual CefRefPtr<CefX509CertPrincipal> GetIssuer() = 0;

  virtual CefRefPtr<CefBinaryValue> GetSerialNumber() = 0;

  virtual CefBaseTime GetValidStart() = 0;

  virtual CefBaseTime GetValidExpiry() = 0;

  virtual CefRefPtr<CefBinaryValue> GetDEREncoded() = 0;

  virtual CefRefPtr<CefBinaryValue> GetPEMEncoded() = 0;

  virtual size_t GetIssuerChainSize() = 0;

  virtual void GetDEREncodedIssuerChain(IssuerChainBinaryList& chain) = 0;

  virtual void GetPEMEncodedIssuerChain(IssuerChainBinaryList& chain) = 0;
};

#endif  // CEF_INCLUDE_CEF_X509_CERTIFICATE_H_
