/*
 * Resolves each link at the moment of the call, so a stored value wins over the default from then
 * on.
 */
#include "app/screens/AppLinks.h"

#include "engine/StoredSettings.h"
#include "services/WebBrowser.h"

std::string AppLinks::Get(const Link& aLink) { return StoredSettings::GetString(aLink.key, aLink.defaultValue); }

std::string AppLinks::StoreLink() { return "market://details?id=" + Get(kPackageIdentifier); }

void AppLinks::Open(const std::string& aAddress) { WebBrowser::Open(aAddress); }
