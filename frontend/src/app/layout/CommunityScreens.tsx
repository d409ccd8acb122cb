import { useEffect } from "react";
import { FriendsDialog } from "@/features/community/FriendsDialog";
import { MyPage } from "@/features/community/MyPage";
import { NotificationPanel } from "@/features/notifications/NotificationPanel";
import { ReportDialog } from "@/features/report/ReportDialog";
import { useReportStore } from "@/features/report/store";
import { LAYER } from "@/shared/ui";

const RECEIPT_MS = 5_000;

/** The report's receipt at the bottom right, for five seconds. */
function ReceiptToast() {
  const receipt = useReportStore((s) => s.receipt);
  useEffect(() => {
    if (receipt === null) return;
    const timer = setTimeout(() => useReportStore.getState().clearReceipt(), RECEIPT_MS);
    return () => clearTimeout(timer);
  }, [receipt]);
  if (receipt === null) return null;
  return (
    <div
      data-testid="report-receipt"
      className="fixed right-4 bottom-4 flex items-center gap-2 rounded-lg bg-emerald-600 px-4 py-2 text-sm text-white shadow-lg"
      style={{ zIndex: LAYER.banner }}
    >
      <span>✔</span>
      <span>{receipt}</span>
      <button type="button" onClick={() => useReportStore.getState().clearReceipt()}>
        ✕
      </button>
    </div>
  );
}

/** The screens that the account menu opens through the stores' flags. */
export function CommunityScreens() {
  return (
    <>
      <MyPage />
      <FriendsDialog />
      <NotificationPanel />
      <ReportDialog />
      <ReceiptToast />
    </>
  );
}
