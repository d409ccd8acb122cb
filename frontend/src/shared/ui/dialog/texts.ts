import { defineTexts } from "@/shared/i18n";

/** The resizable dialog's grip tooltip (namespace "app"). */
export const dialogTexts = defineTexts({
  ja: { app: { resizableDialog: { resizeHint: "ドラッグでリサイズ" } } },
  en: { app: { resizableDialog: { resizeHint: "Drag to resize" } } },
  "zh-TW": { app: { resizableDialog: { resizeHint: "拖曳以調整大小" } } },
  ko: { app: { resizableDialog: { resizeHint: "드래그하여 크기 조절" } } },
  id: { app: { resizableDialog: { resizeHint: "Seret untuk mengubah ukuran" } } },
  es: { app: { resizableDialog: { resizeHint: "Arrastra para cambiar el tamaño" } } },
  de: { app: { resizableDialog: { resizeHint: "Ziehen zum Ändern der Größe" } } },
  fr: { app: { resizableDialog: { resizeHint: "Faites glisser pour redimensionner" } } },
});
