import { FriendsDialog } from "@/features/community/FriendsDialog";
import { MyPage } from "@/features/community/MyPage";
import { NotificationPanel } from "@/features/notifications/NotificationPanel";
import { ReportDialog } from "@/features/report/ReportDialog";

/** The screens that the account menu opens through the stores' flags. */
export function CommunityScreens() {
  return (
    <>
      <MyPage />
      <FriendsDialog />
      <NotificationPanel />
      <ReportDialog />
    </>
  );
}
