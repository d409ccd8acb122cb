# Build defaults of the settings record. Each one can be overridden at run time by the
# environment variable of the same name, except the update key; docs/configuration.md lists them.

set(VANTOR_WEB_SERVICE_URL "" CACHE STRING "Address of the web service (empty: online features are off)")
set(VANTOR_UPDATE_PUBLIC_KEY "" CACHE STRING "minisign public key of releases (empty: updates are off)")
set(VANTOR_LOG "info" CACHE STRING "Log filter: a default level and per-target levels")
set(VANTOR_LOG_STYLE "auto" CACHE STRING "Colour in log lines: auto, always or never")
set(VANTOR_SETLIST_SCRAMBLE_KEY "VtrSetlist7Qm2xK" CACHE STRING
    "16 ASCII characters that scramble exported set-list files: a file format, not a secret")
set(VANTOR_KEY_FILE "" CACHE STRING "File that stands in for the credential store (empty: use the store)")
