import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { binary, openSession, shoot } from "../lib/session.js";

// Self-update against the stand-in's release source: a signed newer release is installed in the
// program's place and started; a flipped byte, another key or a cut download change nothing. The
// release is a small script that notes that it ran, so the restart can be seen from outside.
const fixtures = path.resolve(import.meta.dirname, "../fixtures");
const testBuild = path.join(path.dirname(binary), "vantor-desk-e2e");
const standInBinary = path.join(path.dirname(binary), "vantor-stand-in");
const work = path.join(process.env.XDG_DATA_HOME, "update");
const byId = (id) => By.css(`[data-testid="${id}"]`);

function startStandIn() {
  const child = spawn(standInBinary, [], { stdio: ["pipe", "pipe", "inherit"] });
  return new Promise((resolve) => {
    child.stdout.once("data", (chunk) => resolve({ address: String(chunk).trim(), stop: () => child.stdin.end() }));
  });
}

async function control(address, what, body) {
  const answer = await fetch(`${address}/_stand-in/${what}`, { method: "POST", body: JSON.stringify(body) });
  assert.equal(answer.status, 200);
  return answer.json();
}

/** The program in a folder of its own, so that an update replaces this copy only. */
function installCopy(name) {
  const folder = path.join(work, name);
  mkdirSync(folder, { recursive: true });
  const program = path.join(folder, "vantor-desk");
  copyFileSync(testBuild, program);
  chmodSync(program, 0o755);
  return program;
}

function release(marker) {
  return `#!/bin/sh\necho "restarted $*" > '${marker}'\n`;
}

function sign(file, key) {
  execFileSync("minisign", ["-S", "-s", path.join(fixtures, key), "-m", file, "-x", `${file}.minisig`, "-t", "vantor-desk 0.7.12"]);
  return readFileSync(`${file}.minisig`, "utf8");
}

/** Runs a session on `program` as a guest and presses "Update now"; returns the driver's session. */
async function offerAndInstall(program, address, name) {
  const session = await openSession({ program, env: { VANTOR_WEB_SERVICE_URL: address, XDG_DATA_HOME: path.join(work, `${name}-data`) } });
  const { driver } = session;
  const wait = (id) => driver.wait(async () => (await driver.findElements(byId(id)))[0], 15_000, `no ${id}`);
  // A guest's first start asks its questions one at a time: the plug-in scan, then the release
  // notes; the profile question that follows does not keep "Update now" from being pressed.
  const press = async (id) => driver.executeScript("arguments[0].click()", await wait(id));
  try {
    await press("guest-start");
    await press("scan-skip");
    await press("release-notes-close");
    await press("update-install");
  } catch (error) {
    // A program left running would keep this file's run from ever ending.
    await session.close();
    throw error;
  }
  return { session, driver, wait };
}

describe("self-update", () => {
  let standIn;
  before(async () => {
    mkdirSync(work, { recursive: true });
    standIn = await startStandIn();
  });
  after(() => standIn?.stop());

  it("installs a newer signed release in the program's place and starts it", { timeout: 60_000 }, async () => {
    const program = installCopy("good");
    const marker = path.join(work, "good", "ran");
    const file = path.join(work, "good", "release");
    writeFileSync(file, release(marker));
    await control(standIn.address, "release", {
      manifest: JSON.stringify({ version: "0.7.12", notes: "A test release", url: "/files/good", signature: sign(file, "release.key") }),
      path: "/files/good",
      file: readFileSync(file, "utf8"),
    });
    const { session } = await offerAndInstall(program, standIn.address, "good");
    try {
      const deadline = Date.now() + 20_000;
      while (!existsSync(marker) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
      assert.ok(existsSync(marker), "the new file was started");
      assert.match(readFileSync(marker, "utf8"), /--automation/);
      assert.equal(readFileSync(program, "utf8"), readFileSync(file, "utf8"));
    } finally {
      await session.close();
    }
  });

  for (const [name, key, change] of [
    ["flipped-byte", "release.key", { flip: true }],
    ["other-key", "other.key", {}],
    ["cut", "release.key", { cut: 40 }],
  ]) {
    it(`leaves the program as it was after a refused release: ${name}`, { timeout: 60_000 }, async () => {
      const program = installCopy(name);
      const before = readFileSync(program);
      const file = path.join(work, name, "release");
      writeFileSync(file, release(path.join(work, name, "ran")));
      const signature = sign(file, key);
      let served = readFileSync(file, "utf8");
      if (change.flip) served = served.replace("restarted", "restarteD");
      await control(standIn.address, "release", {
        manifest: JSON.stringify({ version: "0.7.12", url: `/files/${name}`, signature }),
        path: `/files/${name}`,
        file: served,
        ...(change.cut && { cut: change.cut }),
      });
      const { session, driver, wait } = await offerAndInstall(program, standIn.address, name);
      try {
        const error = await wait("update-error");
        await shoot(driver, `update-refused-${name}`);
        assert.ok((await error.getText()).length > 0);
        assert.ok(readFileSync(program).equals(before), "the program's file is unchanged");
        assert.equal(existsSync(path.join(work, name, "ran")), false);
      } finally {
        await session.close();
      }
    });
  }
});
