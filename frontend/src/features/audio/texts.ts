import { defineTexts } from "@/shared/i18n";

/** The mixer's strips, limiter, gate, engine errors and recovery notices (namespace "mixer"). */
export const mixerTexts = defineTexts({
  ja: {
    mixer: {
      song: { noSound: "5秒たっても音が出ませんでした（音のないファイルか、壊れたファイルです）" },
      strip: {
        mute: "マイクをミュート",
        unmute: "ミュート解除",
        monitorOn: "モニターに声を返す: オン",
        monitorOff: "モニターに声を返す: オフ",
      },
      limiter: {
        title: "マスターリミッター",
        ceiling: "シーリング",
        threshold: "スレッショルド",
        reduction: "ゲインリダクション",
        unavailable: "エンジンが応答するとリミッターを設定できます。",
      },
      gate: {
        label: "GATE",
        state: { Idle: "待機", Playing: "歌唱中", Break: "間奏", Locked: "ロック" },
        lock: "ブレイクゲートをロック",
        unlock: "ブレイクゲートのロックを解除",
      },
      dashboard: {
        soundServerDown:
          "サウンドサーバー（PulseAudio / PipeWire）に接続できないため、音を出せません。サウンドサーバーが動いているか確かめて、設定 → オーディオでエンジンを再起動してください。",
        deviceDisconnected:
          "オーディオデバイスが切断されました。設定でデバイス／API を選び直すか「デバイス更新」を押してください。",
        deviceInUse:
          "オーディオデバイスが他のアプリに使われています。そのアプリを閉じてから再試行してください。",
        deviceUnsupported:
          "このデバイス設定（サンプルレート／バッファ）に対応していません。設定を変更してください。",
        asioError:
          "ASIO エラー: {{msg}}（ドライバのコントロールパネルや他アプリの占有を確認してください）",
        audioError: "オーディオエラー: {{msg}}",
        deviceMissing:
          "保存したデバイス「{{name}}」が見つかりません。設定 → オーディオで選び直してください。",
      },
      recovery: {
        failed: "オーディオの自動復旧に失敗しました",
        asioFallback: "ASIO ドライバが見つからなかったため WASAPI Shared に切り替えました",
        monitorFallback:
          "モニターデバイス「{{requested}}」が使用できないため、モニター出力が変更されています。設定 → オーディオを確認してください",
        monitorOff:
          "モニターデバイス「{{requested}}」が見つからないため、モニターを止めています。配信は続いています。デバイスが戻るとモニターも戻ります",
        cableMade:
          "仮想ケーブル「{{device}}」がなかったので作りました。配信ソフトでは「Monitor of {{device}}」を録音してください",
        inputLost:
          "マイク「{{device}}」が見つかりません。配信は続いていますが、声は入っていません。マイクが戻ると自動で再接続します",
        noInput:
          "マイクが見つかりません。配信は続いていますが、声は入っていません。マイクをつなぐと自動で使い始めます",
        cableLost:
          "仮想ケーブル「{{device}}」に音が出ていません。配信ソフトには音が届きません。ケーブルを確かめて、設定 → オーディオでエンジンを再起動してください",
        pluginBypassed:
          "プラグインが壊れた音を出し続けたため、バイパスしました。エフェクトチェーンのスロットを確認してください",
      },
    },
  },
  en: {
    mixer: {
      song: {
        noSound: "The track gave no sound within 5 seconds (it holds no audio, or is damaged)",
      },
      strip: {
        mute: "Mute the microphone",
        unmute: "Unmute",
        monitorOn: "Voice on the monitor: on",
        monitorOff: "Voice on the monitor: off",
      },
      limiter: {
        title: "Master limiter",
        ceiling: "Ceiling",
        threshold: "Threshold",
        reduction: "Gain reduction",
        unavailable: "The limiter can be set once the engine answers.",
      },
      gate: {
        label: "GATE",
        state: { Idle: "Idle", Playing: "Singing", Break: "Break", Locked: "Locked" },
        lock: "Lock the break gate",
        unlock: "Unlock the break gate",
      },
      dashboard: {
        soundServerDown:
          "No sound server (PulseAudio or PipeWire) answers, so no sound can play. Check that it is running, then restart the engine in Settings → Audio.",
        deviceDisconnected:
          'The audio device was disconnected. Choose the device or API again in the settings, or press "Refresh devices".',
        deviceInUse: "The audio device is in use by another app. Close that app and try again.",
        deviceUnsupported:
          "This device setting (sample rate / buffer) is not supported. Please change the settings.",
        asioError:
          "ASIO error: {{msg}} (check the driver's control panel and whether another app holds the device)",
        audioError: "Audio error: {{msg}}",
        deviceMissing:
          'The saved device "{{name}}" was not found. Choose again in Settings → Audio.',
      },
      recovery: {
        failed: "Automatic audio recovery failed",
        asioFallback: "No ASIO driver was found, so the shared mode is used instead",
        monitorFallback:
          'The monitor device "{{requested}}" is not available, so the monitor output has changed. Check Settings → Audio',
        monitorOff:
          'The monitor device "{{requested}}" is gone, so the monitor is off. The stream goes on, and the monitor comes back with the device',
        cableMade:
          "The virtual cable “{{device}}” was missing, so it was made. Let the streaming software record “Monitor of {{device}}”",
        inputLost:
          "The microphone “{{device}}” has gone: the stream goes on without your voice. It is taken back by itself when it returns",
        noInput:
          "No microphone was found: the stream goes on without your voice. The first microphone you connect is taken by itself",
        cableLost:
          "The virtual cable “{{device}}” gets no sound, so the streaming software hears nothing. Check the cable, then restart the engine in Settings → Audio",
        pluginBypassed:
          "A plug-in kept putting out broken sound and was bypassed. Check its slot in the effect chain",
      },
    },
  },
  "zh-TW": {
    mixer: {
      song: { noSound: "5 秒內沒有發出聲音（檔案沒有音訊或已損壞）" },
      strip: {
        mute: "將麥克風靜音",
        unmute: "取消靜音",
        monitorOn: "人聲送回監聽：開",
        monitorOff: "人聲送回監聽：關",
      },
      limiter: {
        title: "主限幅器",
        ceiling: "上限",
        threshold: "閾值",
        reduction: "增益衰減",
        unavailable: "引擎回應後即可設定限幅器。",
      },
      gate: {
        label: "GATE",
        state: { Idle: "待機", Playing: "演唱中", Break: "間奏", Locked: "鎖定" },
        lock: "鎖定間奏閘門",
        unlock: "解除間奏閘門鎖定",
      },
      dashboard: {
        soundServerDown:
          "無法連線到音訊伺服器（PulseAudio / PipeWire），因此無法發出聲音。請確認它正在執行，並在 設定 → 音訊 重新啟動引擎。",
        deviceDisconnected:
          "音訊裝置已中斷連線。請在設定中重新選擇裝置或 API，或按下「重新整理裝置」。",
        deviceInUse: "音訊裝置正被其他應用程式使用。請關閉該應用程式後再試一次。",
        deviceUnsupported: "不支援此裝置設定（取樣率／緩衝區）。請變更設定。",
        asioError: "ASIO 錯誤：{{msg}}（請檢查驅動程式的控制台，以及是否有其他應用程式占用）",
        audioError: "音訊錯誤：{{msg}}",
        deviceMissing: "找不到已儲存的裝置「{{name}}」。請在 設定 → 音訊 中重新選擇。",
      },
      recovery: {
        failed: "音訊自動復原失敗",
        asioFallback: "找不到 ASIO 驅動程式，已改用共用模式",
        monitorFallback: "無法使用監聽裝置「{{requested}}」，監聽輸出已變更。請檢查 設定 → 音訊",
        monitorOff:
          "找不到監聽裝置「{{requested}}」，監聽已關閉。直播仍在進行，裝置恢復後監聽也會恢復",
        cableMade:
          "找不到虛擬線「{{device}}」，已建立一條。請讓直播軟體錄製「Monitor of {{device}}」",
        inputLost:
          "找不到麥克風「{{device}}」。直播仍在進行，但沒有人聲。麥克風恢復後會自動重新連接",
        noInput: "找不到麥克風。直播仍在進行，但沒有人聲。接上麥克風後會自動開始使用",
        cableLost:
          "虛擬線「{{device}}」沒有聲音輸出，直播軟體收不到聲音。請檢查虛擬線，並在 設定 → 音訊 重新啟動引擎",
        pluginBypassed: "有外掛持續輸出損壞的聲音，已將其旁通。請檢查效果鏈中的該插槽",
      },
    },
  },
  ko: {
    mixer: {
      song: { noSound: "5초 안에 소리가 나지 않았습니다 (오디오가 없거나 손상된 파일입니다)" },
      strip: {
        mute: "마이크 음소거",
        unmute: "음소거 해제",
        monitorOn: "모니터에 목소리 보내기: 켜짐",
        monitorOff: "모니터에 목소리 보내기: 꺼짐",
      },
      limiter: {
        title: "마스터 리미터",
        ceiling: "실링",
        threshold: "스레숄드",
        reduction: "게인 리덕션",
        unavailable: "엔진이 응답하면 리미터를 설정할 수 있습니다.",
      },
      gate: {
        label: "GATE",
        state: { Idle: "대기", Playing: "노래 중", Break: "간주", Locked: "잠금" },
        lock: "브레이크 게이트 잠금",
        unlock: "브레이크 게이트 잠금 해제",
      },
      dashboard: {
        soundServerDown:
          "사운드 서버(PulseAudio / PipeWire)에 연결할 수 없어 소리를 낼 수 없습니다. 실행 중인지 확인한 뒤 설정 → 오디오에서 엔진을 다시 시작해 주세요.",
        deviceDisconnected:
          "오디오 장치 연결이 끊어졌습니다. 설정에서 장치／API를 다시 선택하거나 「장치 새로고침」을 눌러 주세요.",
        deviceInUse: "오디오 장치를 다른 앱이 사용 중입니다. 그 앱을 닫고 다시 시도해 주세요.",
        deviceUnsupported:
          "이 장치 설정(샘플레이트／버퍼)은 지원되지 않습니다. 설정을 변경해 주세요.",
        asioError: "ASIO 오류: {{msg}} (드라이버 제어판과 다른 앱의 점유 여부를 확인해 주세요)",
        audioError: "오디오 오류: {{msg}}",
        deviceMissing:
          "저장된 장치 「{{name}}」를 찾을 수 없습니다. 설정 → 오디오에서 다시 선택해 주세요.",
      },
      recovery: {
        failed: "오디오 자동 복구에 실패했습니다",
        asioFallback: "ASIO 드라이버를 찾지 못해 공유 모드로 전환했습니다",
        monitorFallback:
          "모니터 장치 「{{requested}}」를 사용할 수 없어 모니터 출력이 변경되었습니다. 설정 → 오디오를 확인해 주세요",
        monitorOff:
          "모니터 장치 「{{requested}}」를 찾을 수 없어 모니터를 껐습니다. 방송은 계속되며, 장치가 돌아오면 모니터도 돌아옵니다",
        cableMade:
          "가상 케이블 “{{device}}”이(가) 없어서 새로 만들었습니다. 방송 프로그램에서 “Monitor of {{device}}”를 녹음하세요",
        inputLost:
          "마이크 “{{device}}”를 찾을 수 없습니다. 방송은 계속되지만 목소리는 나가지 않습니다. 마이크가 돌아오면 자동으로 다시 연결합니다",
        noInput:
          "마이크를 찾을 수 없습니다. 방송은 계속되지만 목소리는 나가지 않습니다. 마이크를 연결하면 자동으로 사용합니다",
        cableLost:
          "가상 케이블 “{{device}}”에 소리가 나가지 않아 방송 프로그램에 소리가 전달되지 않습니다. 케이블을 확인한 뒤 설정 → 오디오에서 엔진을 다시 시작하세요",
        pluginBypassed:
          "플러그인이 계속 깨진 소리를 내보내서 바이패스했습니다. 이펙트 체인의 슬롯을 확인하세요",
      },
    },
  },
  id: {
    mixer: {
      song: { noSound: "Trek tidak bersuara dalam 5 detik (tidak berisi audio, atau rusak)" },
      strip: {
        mute: "Bisukan mikrofon",
        unmute: "Bunyikan",
        monitorOn: "Suara ke monitor: aktif",
        monitorOff: "Suara ke monitor: mati",
      },
      limiter: {
        title: "Limiter master",
        ceiling: "Ceiling",
        threshold: "Ambang",
        reduction: "Reduksi gain",
        unavailable: "Limiter bisa diatur setelah mesin menjawab.",
      },
      gate: {
        label: "GATE",
        state: { Idle: "Siaga", Playing: "Bernyanyi", Break: "Jeda", Locked: "Terkunci" },
        lock: "Kunci break gate",
        unlock: "Buka kunci break gate",
      },
      dashboard: {
        soundServerDown:
          "Server suara (PulseAudio atau PipeWire) tidak menjawab, jadi suara tidak dapat diputar. Pastikan server berjalan, lalu mulai ulang mesin di Pengaturan → Audio.",
        deviceDisconnected:
          'Perangkat audio terputus. Pilih lagi perangkat atau API di pengaturan, atau tekan "Segarkan perangkat".',
        deviceInUse:
          "Perangkat audio sedang dipakai aplikasi lain. Tutup aplikasi itu lalu coba lagi.",
        deviceUnsupported:
          "Pengaturan perangkat ini (sample rate / buffer) tidak didukung. Ubah pengaturannya.",
        asioError:
          "Kesalahan ASIO: {{msg}} (periksa panel kontrol driver dan apakah aplikasi lain memakai perangkat)",
        audioError: "Kesalahan audio: {{msg}}",
        deviceMissing:
          'Perangkat tersimpan "{{name}}" tidak ditemukan. Pilih lagi di Pengaturan → Audio.',
      },
      recovery: {
        failed: "Pemulihan audio otomatis gagal",
        asioFallback: "Driver ASIO tidak ditemukan, jadi mode bersama dipakai",
        monitorFallback:
          'Perangkat monitor "{{requested}}" tidak tersedia, jadi keluaran monitor berubah. Periksa Pengaturan → Audio',
        monitorOff:
          'Perangkat monitor "{{requested}}" hilang, jadi monitor dimatikan. Siaran tetap berjalan, dan monitor kembali bersama perangkatnya',
        cableMade:
          "Kabel virtual “{{device}}” tidak ada, jadi sudah dibuat. Biarkan aplikasi siaran merekam “Monitor of {{device}}”",
        inputLost:
          "Mikrofon “{{device}}” hilang: siaran tetap berjalan tanpa suara Anda. Mikrofon akan tersambung lagi dengan sendirinya saat kembali",
        noInput:
          "Mikrofon tidak ditemukan: siaran tetap berjalan tanpa suara Anda. Mikrofon pertama yang Anda sambungkan akan dipakai dengan sendirinya",
        cableLost:
          "Kabel virtual “{{device}}” tidak menerima suara, jadi aplikasi siaran tidak mendengar apa pun. Periksa kabelnya, lalu mulai ulang mesin di Pengaturan → Audio",
        pluginBypassed:
          "Sebuah plugin terus mengeluarkan suara rusak dan telah di-bypass. Periksa slotnya di rantai efek",
      },
    },
  },
  es: {
    mixer: {
      song: { noSound: "La pista no sonó en 5 segundos (no contiene audio o está dañada)" },
      strip: {
        mute: "Silenciar el micrófono",
        unmute: "Activar sonido",
        monitorOn: "Voz en el monitor: activada",
        monitorOff: "Voz en el monitor: desactivada",
      },
      limiter: {
        title: "Limitador maestro",
        ceiling: "Techo",
        threshold: "Umbral",
        reduction: "Reducción de ganancia",
        unavailable: "El limitador se puede ajustar cuando el motor responda.",
      },
      gate: {
        label: "GATE",
        state: { Idle: "En espera", Playing: "Cantando", Break: "Interludio", Locked: "Bloqueada" },
        lock: "Bloquear la puerta de interludio",
        unlock: "Desbloquear la puerta de interludio",
      },
      dashboard: {
        soundServerDown:
          "No responde ningún servidor de sonido (PulseAudio o PipeWire), así que no puede sonar nada. Comprueba que esté en marcha y reinicia el motor en Configuración → Audio.",
        deviceDisconnected:
          "Se desconectó el dispositivo de audio. Vuelve a elegir el dispositivo o la API en la configuración, o pulsa «Actualizar dispositivos».",
        deviceInUse:
          "Otra aplicación está usando el dispositivo de audio. Ciérrala e inténtalo de nuevo.",
        deviceUnsupported:
          "Este ajuste del dispositivo (frecuencia de muestreo / búfer) no es compatible. Cambia la configuración.",
        asioError:
          "Error de ASIO: {{msg}} (revisa el panel de control del controlador y si otra aplicación ocupa el dispositivo)",
        audioError: "Error de audio: {{msg}}",
        deviceMissing:
          "No se encontró el dispositivo guardado «{{name}}». Vuelve a elegirlo en Configuración → Audio.",
      },
      recovery: {
        failed: "Falló la recuperación automática del audio",
        asioFallback: "No se encontró ningún controlador ASIO; se usa el modo compartido",
        monitorFallback:
          "El dispositivo de monitor «{{requested}}» no está disponible, así que la salida de monitor cambió. Revisa Configuración → Audio",
        monitorOff:
          "El dispositivo de monitor «{{requested}}» ya no está, así que el monitor está apagado. La emisión sigue, y el monitor vuelve con el dispositivo",
        cableMade:
          "Faltaba el cable virtual «{{device}}», así que se ha creado. Haz que el programa de emisión grabe «Monitor of {{device}}»",
        inputLost:
          "El micrófono «{{device}}» ha desaparecido: la emisión sigue sin tu voz. Se vuelve a conectar solo cuando regrese",
        noInput:
          "No se encontró ningún micrófono: la emisión sigue sin tu voz. El primer micrófono que conectes se usa solo",
        cableLost:
          "El cable virtual «{{device}}» no recibe sonido, así que el programa de emisión no oye nada. Revisa el cable y reinicia el motor en Configuración → Audio",
        pluginBypassed:
          "Un plugin seguía emitiendo sonido dañado y se ha omitido (bypass). Revisa su ranura en la cadena de efectos",
      },
    },
  },
  de: {
    mixer: {
      song: {
        noSound:
          "Der Titel gab binnen 5 Sekunden keinen Ton (er enthält kein Audio oder ist beschädigt)",
      },
      strip: {
        mute: "Mikrofon stummschalten",
        unmute: "Stummschaltung aufheben",
        monitorOn: "Stimme auf dem Monitor: an",
        monitorOff: "Stimme auf dem Monitor: aus",
      },
      limiter: {
        title: "Master-Limiter",
        ceiling: "Ceiling",
        threshold: "Schwelle",
        reduction: "Pegelreduktion",
        unavailable: "Der Limiter lässt sich einstellen, sobald die Engine antwortet.",
      },
      gate: {
        label: "GATE",
        state: { Idle: "Bereit", Playing: "Gesang", Break: "Pause", Locked: "Gesperrt" },
        lock: "Pausen-Gate sperren",
        unlock: "Pausen-Gate entsperren",
      },
      dashboard: {
        soundServerDown:
          "Kein Soundserver (PulseAudio oder PipeWire) antwortet, daher ist kein Ton möglich. Prüfe, ob er läuft, und starte die Engine unter Einstellungen → Audio neu.",
        deviceDisconnected:
          "Das Audiogerät wurde getrennt. Wähle Gerät oder API in den Einstellungen neu oder klicke auf „Geräte aktualisieren“.",
        deviceInUse:
          "Das Audiogerät wird von einer anderen App verwendet. Schließe diese App und versuche es erneut.",
        deviceUnsupported:
          "Diese Geräteeinstellung (Abtastrate / Puffer) wird nicht unterstützt. Bitte ändere die Einstellungen.",
        asioError:
          "ASIO-Fehler: {{msg}} (prüfe das Bedienfeld des Treibers und ob eine andere App das Gerät belegt)",
        audioError: "Audiofehler: {{msg}}",
        deviceMissing:
          "Das gespeicherte Gerät „{{name}}“ wurde nicht gefunden. Wähle neu unter Einstellungen → Audio.",
      },
      recovery: {
        failed: "Automatische Audio-Wiederherstellung fehlgeschlagen",
        asioFallback: "Kein ASIO-Treiber gefunden, daher wird der gemeinsame Modus verwendet",
        monitorFallback:
          "Das Monitorgerät „{{requested}}“ ist nicht verfügbar, daher hat sich die Monitorausgabe geändert. Prüfe Einstellungen → Audio",
        monitorOff:
          "Das Monitorgerät „{{requested}}“ ist nicht mehr da, daher ist der Monitor aus. Der Stream läuft weiter, und der Monitor kommt mit dem Gerät zurück",
        cableMade:
          "Das virtuelle Kabel „{{device}}“ fehlte und wurde angelegt. Lass die Streaming-Software „Monitor of {{device}}“ aufnehmen",
        inputLost:
          "Das Mikrofon „{{device}}“ ist weg: Der Stream läuft ohne deine Stimme weiter. Es wird von selbst wieder verbunden, sobald es zurück ist",
        noInput:
          "Kein Mikrofon gefunden: Der Stream läuft ohne deine Stimme weiter. Das erste Mikrofon, das du anschließt, wird von selbst verwendet",
        cableLost:
          "Das virtuelle Kabel „{{device}}“ bekommt keinen Ton, die Streaming-Software hört nichts. Prüfe das Kabel und starte die Engine unter Einstellungen → Audio neu",
        pluginBypassed:
          "Ein Plug-in gab immer wieder kaputten Ton aus und wurde umgangen (Bypass). Prüfe seinen Platz in der Effektkette",
      },
    },
  },
  fr: {
    mixer: {
      song: {
        noSound:
          "La piste n’a produit aucun son en 5 secondes (elle ne contient pas d’audio ou est endommagée)",
      },
      strip: {
        mute: "Couper le micro",
        unmute: "Réactiver le son",
        monitorOn: "Voix dans le retour : activée",
        monitorOff: "Voix dans le retour : désactivée",
      },
      limiter: {
        title: "Limiteur master",
        ceiling: "Plafond",
        threshold: "Seuil",
        reduction: "Réduction de gain",
        unavailable: "Le limiteur se règle dès que le moteur répond.",
      },
      gate: {
        label: "GATE",
        state: { Idle: "Attente", Playing: "Chant", Break: "Pont", Locked: "Verrouillée" },
        lock: "Verrouiller la porte de pont",
        unlock: "Déverrouiller la porte de pont",
      },
      dashboard: {
        soundServerDown:
          "Aucun serveur de son (PulseAudio ou PipeWire) ne répond : aucun son ne peut sortir. Vérifiez qu’il tourne, puis redémarrez le moteur dans Paramètres → Audio.",
        deviceDisconnected:
          "Le périphérique audio a été déconnecté. Choisissez à nouveau le périphérique ou l'API dans les paramètres, ou cliquez sur « Actualiser les périphériques ».",
        deviceInUse:
          "Le périphérique audio est utilisé par une autre application. Fermez-la puis réessayez.",
        deviceUnsupported:
          "Ce réglage du périphérique (fréquence d'échantillonnage / tampon) n'est pas pris en charge. Modifiez les paramètres.",
        asioError:
          "Erreur ASIO : {{msg}} (vérifiez le panneau de configuration du pilote et si une autre application occupe le périphérique)",
        audioError: "Erreur audio : {{msg}}",
        deviceMissing:
          "Le périphérique enregistré « {{name}} » est introuvable. Choisissez-en un dans Paramètres → Audio.",
      },
      recovery: {
        failed: "La récupération automatique de l'audio a échoué",
        asioFallback: "Aucun pilote ASIO trouvé : le mode partagé est utilisé",
        monitorFallback:
          "Le périphérique de retour « {{requested}} » n'est pas disponible, la sortie de retour a donc changé. Vérifiez Paramètres → Audio",
        monitorOff:
          "Le périphérique de retour « {{requested}} » a disparu : le retour est coupé. Le direct continue, et le retour reviendra avec le périphérique",
        cableMade:
          "Le câble virtuel « {{device}} » manquait : il a été créé. Faites enregistrer « Monitor of {{device}} » au logiciel de diffusion",
        inputLost:
          "Le micro « {{device}} » a disparu : la diffusion continue sans votre voix. Il se reconnecte tout seul dès son retour",
        noInput:
          "Aucun micro trouvé : la diffusion continue sans votre voix. Le premier micro que vous branchez est pris tout seul",
        cableLost:
          "Le câble virtuel « {{device}} » ne reçoit aucun son : le logiciel de diffusion n’entend rien. Vérifiez le câble, puis redémarrez le moteur dans Paramètres → Audio",
        pluginBypassed:
          "Un plug-in produisait sans cesse un son corrompu et a été contourné (bypass). Vérifiez son emplacement dans la chaîne d’effets",
      },
    },
  },
});
