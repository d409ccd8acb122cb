/** The version this page was built for; the shell's own answer wins inside the desktop shell. */
export const PAGE_VERSION = "0.7.11";
