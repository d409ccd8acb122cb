// Font families offered for the overlay's custom font: installed names, written as the fonts
// name themselves, so they stay the same in every language.
export const FONT_SUGGESTIONS = [
  "游ゴシック",
  "游明朝",
  "メイリオ",
  "BIZ UDPゴシック",
  "BIZ UDP明朝",
  "UD デジタル 教科書体 NK-R",
  "HGP創英角ポップ体",
  "HGS行書体",
  "MS Pゴシック",
  "Yu Gothic UI",
  "Segoe UI",
];
