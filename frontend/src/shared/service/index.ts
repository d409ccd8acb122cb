export { logToProgram, replaceVantorStudioApi, VantorStudioApi, vantorStudioApi } from "./api";
export { deviceFingerprint, FINGERPRINT_KEY } from "./device";
export { ApiHttpError, isApiHttpError, isRefusal, SERVICE_NOT_SET_UP } from "./errors";
export type * from "./records";
export {
  loadOnlineSettings,
  type OnlineSettings,
  onlineSettingsIfKnown,
  onlineSettingsNow,
  setOnlineSettings,
  signInOffered,
  signInsOf,
} from "./settings";
