// The web service as the singing log uses it. The frame installs the page's one client here when
// it starts; until then every upload fails and says so, and nothing is sent.

export interface SingingLogApi {
  /** POST /api/v1/me/sessions with the signed-in user's token. */
  ingestSession: (body: unknown) => Promise<unknown>;
  /** POST /api/v1/me/setlist-histories with the signed-in user's token. */
  ingestSetlistHistory: (body: unknown) => Promise<unknown>;
  /** POST /api/v1/me/telemetry; never rejects (the client logs its own failure). */
  reportTelemetry: (body: unknown) => Promise<void>;
}

const notSetUp = async () => {
  throw new Error("the web-service client is not set up");
};

let api: SingingLogApi = {
  ingestSession: notSetUp,
  ingestSetlistHistory: notSetUp,
  reportTelemetry: async () =>
    console.info("[telemetry] report failed (ignored): the web-service client is not set up"),
};

/** Replaces the operations given; the others stay as they were. */
export function installSingingLogApi(next: Partial<SingingLogApi>) {
  api = { ...api, ...next };
}

export const singingLogApi = () => api;
