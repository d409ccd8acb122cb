import { defineTexts } from "@/shared/i18n";

/** The backing-music player panel (namespace "mixer", under bgmPlayer). */
export const bgmTexts = defineTexts({
  ja: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "曲が選ばれていません",
        choose: "曲を選ぶ",
        previous: "前の曲",
        next: "次の曲",
        play: "再生",
        pause: "一時停止",
        stop: "停止",
        loop: "ループ",
        volume: "音量",
        position: "再生位置",
      },
    },
  },
  en: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "No track chosen",
        choose: "Choose a track",
        previous: "Previous track",
        next: "Next track",
        play: "Play",
        pause: "Pause",
        stop: "Stop",
        loop: "Loop",
        volume: "Volume",
        position: "Position",
      },
    },
  },
  "zh-TW": {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "尚未選擇曲目",
        choose: "選擇曲目",
        previous: "上一首",
        next: "下一首",
        play: "播放",
        pause: "暫停",
        stop: "停止",
        loop: "循環",
        volume: "音量",
        position: "播放位置",
      },
    },
  },
  ko: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "선택된 곡이 없습니다",
        choose: "곡 선택",
        previous: "이전 곡",
        next: "다음 곡",
        play: "재생",
        pause: "일시 정지",
        stop: "정지",
        loop: "반복",
        volume: "음량",
        position: "재생 위치",
      },
    },
  },
  id: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "Belum ada lagu dipilih",
        choose: "Pilih lagu",
        previous: "Lagu sebelumnya",
        next: "Lagu berikutnya",
        play: "Putar",
        pause: "Jeda",
        stop: "Berhenti",
        loop: "Ulangi",
        volume: "Volume",
        position: "Posisi",
      },
    },
  },
  es: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "No hay pista elegida",
        choose: "Elegir pista",
        previous: "Pista anterior",
        next: "Pista siguiente",
        play: "Reproducir",
        pause: "Pausa",
        stop: "Detener",
        loop: "Repetir",
        volume: "Volumen",
        position: "Posición",
      },
    },
  },
  de: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "Kein Titel gewählt",
        choose: "Titel wählen",
        previous: "Vorheriger Titel",
        next: "Nächster Titel",
        play: "Abspielen",
        pause: "Pause",
        stop: "Stopp",
        loop: "Wiederholen",
        volume: "Lautstärke",
        position: "Position",
      },
    },
  },
  fr: {
    mixer: {
      bgmPlayer: {
        title: "BGM",
        noTrack: "Aucun morceau choisi",
        choose: "Choisir un morceau",
        previous: "Morceau précédent",
        next: "Morceau suivant",
        play: "Lecture",
        pause: "Pause",
        stop: "Arrêt",
        loop: "Boucle",
        volume: "Volume",
        position: "Position",
      },
    },
  },
});
