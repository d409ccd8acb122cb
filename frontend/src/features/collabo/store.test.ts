import { beforeEach, describe, expect, it } from "vitest";
import { TEXT_TABLES } from "@/app/textTables";
import { initTranslation } from "@/shared/i18n";
import type { CollaboState } from "@/shared/ipc/records";
import { installShell } from "@/test/standIn";
import { useCollaboStore } from "./store";

const initial = useCollaboStore.getState();
const state = (change: Partial<CollaboState> = {}): CollaboState => ({
  loaded: true,
  enabled: true,
  bridge_name: "Bridge",
  bridge_path: "/b.vst3",
  out_bus_names: ["Member 1", "Member 2"],
  member_count: 2,
  send_vocal: 1,
  send_oke: 1,
  member_gain: [1, 1, 1, 1, 1, 1, 1],
  member_mute: [false, false, false, false, false, false, false],
  send_rms: 0,
  member_rms: [0, 0, 0, 0, 0, 0, 0],
  ...change,
});

describe("the collabo store", () => {
  beforeEach(() => useCollaboStore.setState(initial, true));

  it("moves a member at once and sends only what changed", async () => {
    let core = state();
    const shell = installShell({
      collabo_get_state: () => core,
      collabo_set_member: ({ idx, gain, mute }) => {
        const member_gain = [...core.member_gain];
        member_gain[idx as number] = (gain as number | null) ?? member_gain[idx as number] ?? 1;
        core = {
          ...core,
          member_gain,
          member_mute: core.member_mute.map((m, i) =>
            i === idx ? ((mute as boolean | null) ?? m) : m,
          ),
        };
        return null;
      },
    });
    await useCollaboStore.getState().refresh();
    const pending = useCollaboStore.getState().setMember(1, { gain: 1.5 });
    expect(useCollaboStore.getState().state?.member_gain[1]).toBe(1.5);
    await pending;
    expect(shell.named("collabo_set_member")[0]?.args).toEqual({ idx: 1, gain: 1.5, mute: null });
    expect(useCollaboStore.getState().state?.member_gain[1]).toBe(1.5);
  });

  it("shows the missing program in the user's words", async () => {
    initTranslation(TEXT_TABLES, ["en"]);
    installShell({
      collabo_get_state: () => state({ loaded: false }),
      collabo_launch_syncroom: () => {
        throw "SYNCROOM 2 が見つかりませんでした";
      },
    });
    await useCollaboStore.getState().launch();
    expect(useCollaboStore.getState().error).toBe(
      "SYNCROOM 2 was not found. Please start it by hand",
    );
  });
});
