# Build defaults of the settings record. Each one can be overridden at run time by the
# environment variable of the same name, except the update key; docs/configuration.md lists them.

set(VANTOR_WEB_SERVICE_URL "" CACHE STRING "Address of the web service (empty: online features are off)")
set(VANTOR_PUBLIC_SITE_URL "" CACHE STRING
    "Address of the web service's public pages, where a public song list lives (empty: the web service's)")
set(VANTOR_TERMS_URL "" CACHE STRING "The maker's terms-of-service page (empty: its name is shown without a link)")
set(VANTOR_PRIVACY_URL "" CACHE STRING "The maker's privacy-policy page (empty: its name is shown without a link)")
set(VANTOR_UPDATE_PUBLIC_KEY "" CACHE STRING "minisign public key of releases (empty: updates are off)")
set(VANTOR_LOG "info" CACHE STRING "Log filter: a default level and per-target levels")
set(VANTOR_LOG_STYLE "auto" CACHE STRING "Colour in log lines: auto, always or never")
set(VANTOR_SETLIST_SCRAMBLE_KEY "VtrSetlist7Qm2xK" CACHE STRING
    "16 ASCII characters that scramble exported set-list files: a file format, not a secret")
set(VANTOR_KEY_FILE "" CACHE STRING "File that stands in for the credential store (empty: use the store)")
set(VANTOR_YOUTUBE_URL "https://www.youtube.com" CACHE STRING "The video service's watch pages, for the player window")
set(VANTOR_X_URL "https://x.com" CACHE STRING "The social network whose profile addresses a community profile links to")

# Sign-in. The client ids and secrets are issued to the maker; they are never built in by default.
set(VANTOR_GOOGLE_CLIENT_ID "" CACHE STRING "Google OAuth client id (empty: Google sign-in is off)")
set(VANTOR_GOOGLE_CLIENT_SECRET "" CACHE STRING "Google OAuth client secret")
set(VANTOR_DISCORD_CLIENT_ID "" CACHE STRING "Discord OAuth client id (empty: Discord sign-in is off)")
set(VANTOR_DISCORD_CLIENT_SECRET "" CACHE STRING "Discord OAuth client secret")
set(VANTOR_GOOGLE_ACCOUNTS_URL "https://accounts.google.com" CACHE STRING "Google's consent page host")
set(VANTOR_GOOGLE_TOKEN_URL "https://oauth2.googleapis.com" CACHE STRING "Google's token endpoint host")
set(VANTOR_GOOGLE_API_URL "https://www.googleapis.com" CACHE STRING "Google's userinfo and YouTube host")
set(VANTOR_DISCORD_URL "https://discord.com" CACHE STRING "Discord's OAuth and API host")
