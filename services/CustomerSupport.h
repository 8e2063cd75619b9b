#pragma once
// The customer-support SDK stand-in: installed with an API key, a domain and an application id; the
// FAQ screen opens the domain's FAQ page as a web address.
#include <string>

class CustomerSupport {
 public:
  static void Install(std::string aApiKey, std::string aDomain, std::string aAppId);
  static bool IsInstalled();
  // Opens "https://" + domain + "/faq" (the front end prints it); logs an error when not installed.
  static void ShowFAQs();
  static void Reset();
};
