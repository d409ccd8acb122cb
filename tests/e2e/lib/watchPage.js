// A local HTTPS stand-in for the video service's watch page: a self-signed certificate for
// 127.0.0.1, a page with a real video element that plays `media` (a WAV file), and the same
// capture scripts that the page injects, read from their source.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:https";
import path from "node:path";
import { call, openSession } from "./session.js";

const root = path.resolve(import.meta.dirname, "../../..");

export async function startWatchPage(dir, media) {
  const key = path.join(dir, "key.pem");
  const cert = path.join(dir, "cert.pem");
  execFileSync("openssl", [
    "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
    "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert,
  ], { stdio: "ignore" });
  const body = readFileSync(media);
  const server = createServer({ key: readFileSync(key), cert: readFileSync(cert) }, (request, response) => {
    if (request.url.startsWith("/watch")) {
      response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
      response.end(`<!doctype html><title>watch</title><body style="margin:0;background:#000">
        <video id="movie" src="/media.wav" autoplay playsinline style="width:100%;height:100%"></video>
        <script>
          // As a watch page does: start the video, and ask again while a busy machine has left it
          // unloaded or unstarted; once it has played, pausing is the viewer's business.
          const movie = document.getElementById("movie");
          let ticks = 0;
          const kick = setInterval(() => {
            if (movie.currentTime > 0 || movie.ended) return clearInterval(kick);
            if (movie.readyState === 0 && ++ticks % 6 === 0) movie.load();
            movie.play().catch(() => {});
          }, 500);
          // And as a watch page's player does, it moves a stalled video on. Once the element's
          // sound feeds a Web Audio graph, the web engine now and then freezes it about a second
          // after a seek close to its end, reporting it playing all the while; played again, or
          // failing that reloaded at its position, it finishes.
          let last = -1;
          let still = 0;
          setInterval(() => {
            const moving = movie.currentTime !== last;
            last = movie.currentTime;
            if (movie.paused || movie.ended || moving) return void (still = 0);
            still += 1;
            if (still === 3) {
              movie.pause();
              movie.play().catch(() => {});
            } else if (still === 6) {
              still = 0;
              movie.load();
              movie.currentTime = last;
              movie.play().catch(() => {});
            }
          }, 500);
        </script></body>`);
    } else if (request.url === "/media.wav") {
      // Byte ranges, as the media player asks for them when it seeks or resumes a load.
      const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range ?? "");
      if (range) {
        const start = range[1] === "" ? Math.max(0, body.length - Number(range[2])) : Number(range[1]);
        const end = range[1] !== "" && range[2] !== "" ? Math.min(Number(range[2]), body.length - 1) : body.length - 1;
        if (start > end || start >= body.length) {
          response.writeHead(416, { "content-range": `bytes */${body.length}` });
          return response.end();
        }
        response.writeHead(206, {
          "content-type": "audio/wav",
          "accept-ranges": "bytes",
          "content-range": `bytes ${start}-${end}/${body.length}`,
          "content-length": end - start + 1,
        });
        return response.end(body.subarray(start, end + 1));
      }
      response.writeHead(200, { "content-type": "audio/wav", "content-length": body.length, "accept-ranges": "bytes" });
      response.end(body);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `https://127.0.0.1:${server.address().port}/`;
  return {
    url,
    close: () => server.close(),
    /** A session of a program whose video service is this stand-in, in a data folder `name` of its
        own below the run's; `env` adds to its environment. */
    openProgram(name, env = {}) {
      const home = path.join(process.env.XDG_DATA_HOME, name);
      return openSession({
        env: { ...env, XDG_DATA_HOME: home, VANTOR_KEY_FILE: path.join(home, "key"), VANTOR_YOUTUBE_URL: url.replace(/\/$/, "") },
        acceptInsecureCerts: true,
      });
    },
  };
}

/** The player window's scripts as the page holds them, by name. */
export function playerScripts() {
  const source = readFileSync(path.join(root, "frontend/src/features/youtube/captureScripts.ts"), "utf8");
  const script = (name) => {
    const m = new RegExp(`export const ${name} = \`([\\s\\S]*?)\`;`).exec(source);
    if (!m) throw new Error(`no ${name} in captureScripts.ts`);
    return m[1];
  };
  return {
    preMute: script("ytPreMuteScript"),
    capture: script("ytCaptureScript"),
    teardown: script("ytCaptureTeardownScript"),
  };
}

/**
 * Opens "yt-player" on the stand-in's watch page and injects the pre-mute and the capture with
 * the bridge's port until the bridge hears the video play, as the page's player module does. A
 * busy machine can take twenty seconds and more to bring a new page up.
 * Returns the bridge's last player state.
 */
export async function openStandInPlayer(driver, watchUrl, port) {
  const created = await call(driver, "shell", "webview", "create", {
    label: "yt-player",
    url: `${watchUrl}watch?v=abcdefghijk&autoplay=1`,
    title: "♪ YouTube — VANTOR",
    width: 720,
    height: 480,
    allowInsecureLoopback: true,
  });
  if ("err" in created) throw new Error(created.err);
  const scripts = playerScripts();
  const capture = scripts.capture.replace("__PORT__", String(port));
  let state = null;
  await driver
    .wait(async () => {
      await call(driver, "invoke", "yt_webview_eval", { js: scripts.preMute });
      await call(driver, "invoke", "yt_webview_eval", { js: capture });
      state = (await call(driver, "invoke", "yt_bridge_state", {})).ok;
      return state?.state === "playing";
    }, 60_000)
    .catch(() => {});
  return state;
}
