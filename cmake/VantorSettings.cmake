# Build defaults of the settings record. Each one can be overridden at run time by the
# environment variable of the same name; docs/configuration.md lists them.

set(VANTOR_WEB_SERVICE_URL "" CACHE STRING "Address of the web service (empty: online features are off)")
set(VANTOR_UPDATE_PUBLIC_KEY "" CACHE STRING "minisign public key of releases (empty: updates are off)")
