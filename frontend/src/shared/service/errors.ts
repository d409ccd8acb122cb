/** A web-service answer outside the 200 range; the message is the status, a blank and the body. */
export class ApiHttpError extends Error {
  readonly status: number;
  readonly body: string;
  constructor(status: number, body: string) {
    super(`${status} ${body}`);
    this.name = "ApiHttpError";
    this.status = status;
    this.body = body;
  }
}

export const isApiHttpError = (error: unknown): error is ApiHttpError =>
  error instanceof ApiHttpError;

/** The service refused the session itself: the account must sign in again. */
export const isRefusal = (error: unknown) =>
  isApiHttpError(error) && (error.status === 401 || error.status === 403);

/** The web-service address is a setting of the build; without it nothing is sent. */
export const SERVICE_NOT_SET_UP = "the web service is not set up: its address is missing";
