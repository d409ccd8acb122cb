import { defineTexts } from "./texts";

/** Button words and notices that every screen shares (namespace "common"). */
export const commonTexts = defineTexts({
  ja: {
    common: {
      cancel: "キャンセル",
      save: "保存",
      close: "閉じる",
      apply: "適用",
      delete: "削除",
      ok: "OK",
      reload: "再読み込み",
      loginRequired: "ログインすると使えます",
    },
  },
  en: {
    common: {
      cancel: "Cancel",
      save: "Save",
      close: "Close",
      apply: "Apply",
      delete: "Delete",
      ok: "OK",
      reload: "Reload",
      loginRequired: "Sign in to use this",
    },
  },
  "zh-TW": {
    common: {
      cancel: "取消",
      save: "儲存",
      close: "關閉",
      apply: "套用",
      delete: "刪除",
      ok: "確定",
      reload: "重新載入",
      loginRequired: "登入後即可使用",
    },
  },
  ko: {
    common: {
      cancel: "취소",
      save: "저장",
      close: "닫기",
      apply: "적용",
      delete: "삭제",
      ok: "확인",
      reload: "새로고침",
      loginRequired: "로그인하면 사용할 수 있습니다",
    },
  },
  id: {
    common: {
      cancel: "Batal",
      save: "Simpan",
      close: "Tutup",
      apply: "Terapkan",
      delete: "Hapus",
      ok: "OK",
      reload: "Muat ulang",
      loginRequired: "Masuk untuk menggunakan fitur ini",
    },
  },
  es: {
    common: {
      cancel: "Cancelar",
      save: "Guardar",
      close: "Cerrar",
      apply: "Aplicar",
      delete: "Eliminar",
      ok: "Aceptar",
      reload: "Recargar",
      loginRequired: "Inicia sesión para usar esta función",
    },
  },
  de: {
    common: {
      cancel: "Abbrechen",
      save: "Speichern",
      close: "Schließen",
      apply: "Übernehmen",
      delete: "Löschen",
      ok: "OK",
      reload: "Neu laden",
      loginRequired: "Melde dich an, um dies zu nutzen",
    },
  },
  fr: {
    common: {
      cancel: "Annuler",
      save: "Enregistrer",
      close: "Fermer",
      apply: "Appliquer",
      delete: "Supprimer",
      ok: "OK",
      reload: "Recharger",
      loginRequired: "Connectez-vous pour utiliser cette fonction",
    },
  },
});
