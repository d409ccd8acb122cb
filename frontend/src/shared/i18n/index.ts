export { useTranslation } from "react-i18next";
export { composeTexts, keyPaths } from "./compose";
export * from "./languages";
export { changeLanguage, currentLanguage, initTranslation, LANGUAGE_KEY, translate } from "./layer";
export * from "./texts";
