// A test client of the overlay server: its state over HTTP, and the states it pushes over a
// WebSocket, read with a plain socket (unmasked text frames from the server, as RFC 6455 says).
import { randomBytes } from "node:crypto";
import net from "node:net";

export async function stateAt(base) {
  const response = await fetch(new URL("/api/state", base));
  if (!response.ok) throw new Error(`/api/state answered ${response.status}`);
  return response.json();
}

/** Connects to "/ws"; `next(test)` resolves with the first pushed state, new or buffered, that passes `test`. */
export function pushedStates(base) {
  const { hostname, port } = new URL(base);
  const socket = net.connect(Number(port), hostname);
  const states = [];
  const waiting = [];
  let buffer = Buffer.alloc(0);
  let upgraded = false;
  let closed = false;
  const settle = () => {
    for (const w of [...waiting]) {
      const found = states.find(w.test);
      if (found || closed) {
        waiting.splice(waiting.indexOf(w), 1);
        found ? w.resolve(found) : w.reject(new Error("the overlay socket closed"));
      }
    }
  };
  socket.on("connect", () => {
    socket.write(
      `GET /ws HTTP/1.1\r\nHost: ${hostname}:${port}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n` +
        `Sec-WebSocket-Key: ${randomBytes(16).toString("base64")}\r\nSec-WebSocket-Version: 13\r\n\r\n`,
    );
  });
  socket.on("data", (chunk) => {
    buffer = Buffer.concat([buffer, chunk]);
    if (!upgraded) {
      const end = buffer.indexOf("\r\n\r\n");
      if (end < 0) return;
      if (!buffer.subarray(0, end).toString().startsWith("HTTP/1.1 101")) return socket.destroy();
      upgraded = true;
      buffer = buffer.subarray(end + 4);
    }
    for (;;) {
      if (buffer.length < 2) break;
      let length = buffer[1] & 0x7f;
      let at = 2;
      if (length === 126) [length, at] = [buffer.length >= 4 ? buffer.readUInt16BE(2) : Infinity, 4];
      else if (length === 127) [length, at] = [buffer.length >= 10 ? Number(buffer.readBigUInt64BE(2)) : Infinity, 10];
      if (buffer.length < at + length) break;
      const opcode = buffer[0] & 0x0f;
      if (opcode === 1) states.push(JSON.parse(buffer.subarray(at, at + length).toString()));
      buffer = buffer.subarray(at + length);
    }
    settle();
  });
  socket.on("error", () => {});
  socket.on("close", () => {
    closed = true;
    settle();
  });
  return {
    next(test, timeoutMs = 5_000) {
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error("no such state was pushed")), timeoutMs);
        waiting.push({ test, resolve: (v) => (clearTimeout(timer), resolve(v)), reject: (e) => (clearTimeout(timer), reject(e)) });
        settle();
      });
    },
    closed: () => closed,
    close: () => socket.destroy(),
  };
}

/** Whether anything accepts a connection on the port now. */
export function listening(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1", () => resolve(socket.end() && true));
    socket.on("error", () => resolve(false));
  });
}
