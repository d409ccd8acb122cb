import { defineTexts } from "@/shared/i18n";

/**
 * The words of the release notes (namespace "app", below "releaseNotes.items"), one subtree a
 * release, in every language. `releaseNotes.ts` lists the releases and names their items here.
 */
export const releaseNoteTexts = defineTexts({
  ja: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "Linux 版の最初のリリースです。",
            mix: "マイクとカラオケ音源をリアルタイムにミックスし、内蔵エフェクトと VST3 プラグインで声を整えられます",
            setlists:
              "セットリストと楽曲ライブラリを管理し、配信ソフトのブラウザソースにセットリストのオーバーレイを表示できます",
            analysis: "楽曲ファイルのキー・テンポ・コードを解析できます",
            update:
              "新しいバージョンは署名を確かめてからダウンロードし、インストールして再起動します",
            pluginSettings:
              "プラグインごとの設定（ノブやプリセット）は次回の起動に引き継がれません",
          },
        },
      },
    },
  },
  en: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "The first release for Linux.",
            mix: "Mix the microphone and the karaoke track live, and shape your voice with the built-in effects and VST3 plug-ins",
            setlists:
              "Keep set lists and a song library, and show the set list as an overlay in your streaming software's browser source",
            analysis: "Analyse the key, tempo and chords of a song file",
            update:
              "A new version is downloaded once its signature is checked, then installed, and the app restarts",
            pluginSettings:
              "The settings inside each plug-in (its knobs and presets) are not carried over to the next start",
          },
        },
      },
    },
  },
  "zh-TW": {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "Linux 版的第一個版本。",
            mix: "即時混合麥克風與伴奏音源，並以內建效果與 VST3 外掛調整聲音",
            setlists: "管理歌單與歌曲庫，並在直播軟體的瀏覽器來源中顯示歌單疊加畫面",
            analysis: "可分析歌曲檔案的調性、速度與和弦",
            update: "新版本會在確認簽章後下載、安裝並重新啟動",
            pluginSettings: "各外掛的設定（旋鈕與預設）不會保留到下次啟動",
          },
        },
      },
    },
  },
  ko: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "Linux 버전의 첫 릴리스입니다.",
            mix: "마이크와 반주 음원을 실시간으로 믹스하고, 내장 이펙트와 VST3 플러그인으로 목소리를 다듬을 수 있습니다",
            setlists:
              "세트리스트와 곡 라이브러리를 관리하고, 방송 소프트웨어의 브라우저 소스에 세트리스트 오버레이를 표시할 수 있습니다",
            analysis: "곡 파일의 키, 템포, 코드를 분석할 수 있습니다",
            update: "새 버전은 서명을 확인한 뒤 다운로드하고, 설치한 다음 다시 시작합니다",
            pluginSettings: "플러그인별 설정(노브와 프리셋)은 다음 실행에 이어지지 않습니다",
          },
        },
      },
    },
  },
  id: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "Rilis pertama untuk Linux.",
            mix: "Campur mikrofon dan trek karaoke secara langsung, dan bentuk suara Anda dengan efek bawaan dan plug-in VST3",
            setlists:
              "Kelola daftar lagu dan pustaka lagu, dan tampilkan daftar lagu sebagai overlay di sumber browser perangkat lunak streaming Anda",
            analysis: "Analisis kunci nada, tempo, dan akor dari berkas lagu",
            update:
              "Versi baru diunduh setelah tanda tangannya diperiksa, lalu dipasang, dan aplikasi dimulai ulang",
            pluginSettings:
              "Pengaturan di dalam tiap plug-in (kenop dan preset) tidak dibawa ke pembukaan berikutnya",
          },
        },
      },
    },
  },
  es: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "La primera versión para Linux.",
            mix: "Mezcla en directo el micrófono y la pista de karaoke, y da forma a tu voz con los efectos integrados y los plug-ins VST3",
            setlists:
              "Gestiona listas de canciones y una biblioteca, y muestra la lista como superposición en la fuente de navegador de tu programa de streaming",
            analysis: "Analiza la tonalidad, el tempo y los acordes de un archivo de canción",
            update:
              "Las versiones nuevas se descargan tras comprobar su firma, se instalan y la aplicación se reinicia",
            pluginSettings:
              "Los ajustes de cada plug-in (sus perillas y presets) no se conservan para el siguiente inicio",
          },
        },
      },
    },
  },
  de: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "Die erste Version für Linux.",
            mix: "Mikrofon und Karaoke-Spur live mischen und die Stimme mit den eingebauten Effekten und VST3-Plug-ins formen",
            setlists:
              "Setlisten und Songbibliothek verwalten und die Setliste als Overlay in der Browserquelle der Streaming-Software zeigen",
            analysis: "Tonart, Tempo und Akkorde einer Songdatei analysieren",
            update:
              "Neue Versionen werden nach Prüfung ihrer Signatur heruntergeladen und installiert; danach startet die App neu",
            pluginSettings:
              "Die Einstellungen in jedem Plug-in (Regler und Presets) werden nicht in den nächsten Start übernommen",
          },
        },
      },
    },
  },
  fr: {
    app: {
      releaseNotes: {
        items: {
          v0_7_11: {
            summary: "La première version pour Linux.",
            mix: "Mixez en direct le micro et la piste karaoké, et façonnez votre voix avec les effets intégrés et les plug-ins VST3",
            setlists:
              "Gérez vos setlists et votre bibliothèque, et affichez la setlist en incrustation dans la source navigateur de votre logiciel de streaming",
            analysis: "Analysez la tonalité, le tempo et les accords d'un fichier audio",
            update:
              "Les nouvelles versions sont téléchargées après vérification de leur signature, puis installées, et l'application redémarre",
            pluginSettings:
              "Les réglages de chaque plug-in (boutons et préréglages) ne sont pas repris au démarrage suivant",
          },
        },
      },
    },
  },
});
