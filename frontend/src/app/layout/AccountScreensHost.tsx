import { SongImportDialog } from "@/features/songs";
import { useTranslation } from "@/shared/i18n";
import { LAYER } from "@/shared/ui";
import { ReceiptToast } from "../notices/ReceiptToast";
import { TimedNotice } from "../notices/TimedNotice";
import { READY_SCREENS, useAccountScreens } from "./accountScreens";

const MENU_LABELS = {
  myPage: "header.menuMyPage",
  notifications: "header.menuNotifications",
  friends: "header.menuFriends",
  report: "header.menuReport",
  import: "header.menuImport",
} as const;

/** Draws the screen that the account menu asked for, or says that it is not there yet, and the report's receipt. */
export function AccountScreensHost() {
  const { t } = useTranslation("mixer");
  const { open, serial, close, receipt, clearReceipt } = useAccountScreens();
  const missing = open !== null && !READY_SCREENS.has(open);
  return (
    <>
      <SongImportDialog open={open === "import"} onClose={close} />
      <TimedNotice
        text={missing ? t("header.screenNotReady", { name: t(MENU_LABELS[open]) }) : null}
        serial={serial}
        lifetimeMs={5000}
        onClose={close}
        place="top"
        tone="warning"
        icon="ⓘ"
        zIndex={LAYER.banner}
        testId="screen-not-ready"
      />
      <ReceiptToast receipt={receipt} onClose={clearReceipt} />
    </>
  );
}
