// The stand-in page of the shell's own tests: shows the version from the shell and switches the
// theme, so that both themes can be looked at.
const status = document.getElementById("status");
const root = document.documentElement;
root.dataset.theme = localStorage.getItem("vantor.theme") ?? "light";
document.getElementById("theme").addEventListener("click", () => {
  root.dataset.theme = root.dataset.theme === "dark" ? "light" : "dark";
  localStorage.setItem("vantor.theme", root.dataset.theme);
});
if (window.__vantor) {
  window.__vantor
    .shell("app", "version")
    .then((version) => {
      document.getElementById("version").textContent = version;
      status.textContent = "シェルに接続しました";
      document.body.dataset.ready = "true";
    })
    .catch((error) => {
      status.textContent = `エラー: ${error}`;
    });
} else {
  status.textContent = "ブラウザで表示しています";
}
