import { useEffect } from "react";
import { useReportStore } from "@/features/report/store";
import { SongImportDialog } from "@/features/songs";
import { ReceiptToast } from "../notices/ReceiptToast";
import { useAccountScreens } from "./accountScreens";
import { CommunityScreens } from "./CommunityScreens";

/** The screens that the account menu opens, and the report's receipt. */
export function AccountScreensHost() {
  const { open, close, receipt, showReceipt, clearReceipt } = useAccountScreens();
  const reported = useReportStore((s) => s.receipt);
  useEffect(() => {
    if (reported === null) return;
    showReceipt(reported);
    useReportStore.getState().clearReceipt();
  }, [reported, showReceipt]);
  return (
    <>
      <SongImportDialog open={open === "import"} onClose={close} />
      <CommunityScreens />
      <ReceiptToast receipt={receipt} onClose={clearReceipt} />
    </>
  );
}
