// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/GstMediaPlayer.h"

#include <QCoreApplication>

#include "platform/TempikError.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

#include <gst/gst.h>

namespace {

// Opening a file and stopping wait at most this long for the pipeline.
constexpr int kWaitMs = 10000;
constexpr GstClockTime PollStep = 50 * GST_MSECOND;

// playbin's flags: audio only, with its own volume. A picture inside an MP3 must not ask
// for a video output.
constexpr guint PlayFlagAudio = 0x2;
constexpr guint PlayFlagSoftVolume = 0x10;

// The General MIDI sound font for FluidSynth: the system's chosen one, else ours.
const char* const SoundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/sounds/sf2/TimGM6mb.sf2"};

void ensureGstInit() {
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
}

void onElementAdded(GstBin*, GstBin*, GstElement* element, gpointer) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || qstrcmp(GST_OBJECT_NAME(factory), "fluiddec") != 0)
        return;
    // FluidSynth's default gain is too soft to wake anybody.
    g_object_set(element, "synth-gain", 0.8, nullptr);
    for (const char* font : SoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font))) {
            g_object_set(element, "soundfont", font, nullptr);
            return;
        }
    }
}

// Sets every sink inside the pipeline to `state` on its own; false when one refuses.
bool setSinksState(GstElement* pipeline, GstState state) {
    GList* sinks = nullptr;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (GST_OBJECT_FLAG_IS_SET(element, GST_ELEMENT_FLAG_SINK) && !GST_IS_BIN(element))
            sinks = g_list_prepend(sinks, gst_object_ref(element));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    bool ok = true;
    for (GList* l = sinks; l; l = l->next)
        ok = gst_element_set_state(GST_ELEMENT(l->data), state) != GST_STATE_CHANGE_FAILURE && ok;
    g_list_free_full(sinks, gst_object_unref);
    return ok;
}

void flushBus(GstElement* pipeline) {
    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_flushing(bus, TRUE);
    gst_bus_set_flushing(bus, FALSE);
    gst_object_unref(bus);
}

// The first error on the bus, waiting for it at most `wait`, as a Czech reason with the
// media layer's own text in brackets; or an empty text.
QString takeError(GstBus* bus, GstClockTime wait = 0) {
    GstMessage* msg = gst_bus_timed_pop_filtered(bus, wait, GST_MESSAGE_ERROR);
    if (!msg)
        return QString();
    GError* err = nullptr;
    gst_message_parse_error(msg, &err, nullptr);
    const QString detail = QString::fromUtf8(err ? err->message : "unknown error");
    bool fromSink = false;
    if (GST_IS_ELEMENT(GST_MESSAGE_SRC(msg))) {
        const char* klass =
            gst_element_get_metadata(GST_ELEMENT(GST_MESSAGE_SRC(msg)), GST_ELEMENT_METADATA_KLASS);
        fromSink = klass && std::strstr(klass, "Sink");
    }
    QString reason;
    if (fromSink)
        reason =
            QCoreApplication::translate("MediaPlayer", "není k dispozici žádný zvukový výstup");
    else if (err && (err->domain == GST_STREAM_ERROR ||
                     (err->domain == GST_CORE_ERROR && err->code == GST_CORE_ERROR_MISSING_PLUGIN)))
        reason = QCoreApplication::translate(
            "MediaPlayer", "soubor není zvukový záznam, který program umí přehrát");
    else if (err && err->domain == GST_RESOURCE_ERROR)
        reason = QCoreApplication::translate("MediaPlayer", "soubor nelze přečíst");
    else
        reason = QCoreApplication::translate("MediaPlayer", "soubor nelze otevřít");
    g_clear_error(&err);
    gst_message_unref(msg);
    return QStringLiteral("%1 (%2)").arg(reason, detail);
}

} // namespace

GstMediaPlayer::GstMediaPlayer(const QString& sinkDescription)
    : sinkDescription_(sinkDescription) {}

// GStreamer starts at the first melody, not with the program: a clock that only sits in
// the tray never pays for it.
void GstMediaPlayer::ensurePipeline() {
    if (pipelineMade_)
        return;
    pipelineMade_ = true;
    ensureGstInit();
    playbin_ = gst_element_factory_make("playbin", nullptr);
    if (!playbin_) {
        sinkError_ = QCoreApplication::translate(
            "MediaPlayer", "GStreamer nemá prvek playbin (chybí gstreamer1.0-plugins-base)");
        return;
    }
    gst_object_ref_sink(playbin_);
    g_object_set(playbin_, "flags", PlayFlagAudio | PlayFlagSoftVolume, nullptr);
    g_signal_connect(playbin_, "deep-element-added", G_CALLBACK(onElementAdded), nullptr);
    GstClock* systemClock = gst_system_clock_obtain();
    gst_pipeline_use_clock(GST_PIPELINE(playbin_), systemClock);
    gst_object_unref(systemClock);

    QString description = sinkDescription_;
    if (description.isEmpty())
        description = qEnvironmentVariable("TEMPIK_AUDIO_SINK");
    if (description.isEmpty())
        return; // playbin picks the desktop's output by itself
    GError* err = nullptr;
    GstElement* sink = gst_parse_bin_from_description(description.toUtf8().constData(), TRUE, &err);
    if (!sink) {
        sinkError_ =
            QCoreApplication::translate("MediaPlayer", "zvukový výstup „%1“ nelze vytvořit (%2)")
                .arg(description, QString::fromUtf8(err ? err->message : ""));
        g_clear_error(&err);
        return;
    }
    g_clear_error(&err); // a warning that still gave a sink
    g_object_set(playbin_, "audio-sink", sink, nullptr);
}

GstMediaPlayer::~GstMediaPlayer() {
    close();
    if (playbin_)
        gst_object_unref(playbin_);
}

QString GstMediaPlayer::failure(const QString& reason) const {
    return QCoreApplication::translate("MediaPlayer", "Melodii %1 nelze přehrát: %2")
        .arg(openedFile_, reason);
}

void GstMediaPlayer::open() {
    close();
    openedFile_ = fileName_;
    if (fileName_.isEmpty())
        throw TempikError(
            failure(QCoreApplication::translate("MediaPlayer", "není zadán žádný soubor")));
    if (!QFileInfo::exists(fileName_))
        throw TempikError(
            failure(QCoreApplication::translate("MediaPlayer", "soubor nebyl nalezen")));
    if (QFileInfo(fileName_).isDir())
        throw TempikError(
            failure(QCoreApplication::translate("MediaPlayer", "na místě souboru je složka")));

    // Starting GStreamer, reaching the sound server, reading the file and loading a sound
    // font take from a tenth of a second to two seconds: they happen on a thread of their own
    // while the window goes on, and play() waits for them only if they are not done yet.
    const QByteArray uri = QUrl::fromLocalFile(fileName_).toEncoded();
    opened_ = true;
    opening_ = std::thread([this, uri] { openError_ = openPipeline(uri); });
}

// The opening thread: nothing else touches the pipeline until it has ended.
QString GstMediaPlayer::openPipeline(const QByteArray& uri) {
    ensurePipeline();
    if (!playbin_ || !sinkError_.isEmpty())
        return sinkError_;

    gst_element_set_state(playbin_, GST_STATE_NULL);
    flushBus(playbin_); // drops what earlier runs left on the bus
    g_object_set(playbin_, "uri", uri.constData(), nullptr);
    GstBus* bus = gst_element_get_bus(playbin_);

    QString error;
    if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        error = takeError(bus, GST_SECOND);
    QElapsedTimer waited;
    waited.start();
    bool ready = false;
    while (!ready && error.isEmpty()) {
        // An error in a streaming thread may leave the state change pending, so the bus
        // is watched between short waits.
        error = takeError(bus);
        if (!error.isEmpty())
            break;
        const GstStateChangeReturn r = gst_element_get_state(playbin_, nullptr, nullptr, PollStep);
        if (r == GST_STATE_CHANGE_FAILURE) {
            // The failing element posts its error from its own thread, maybe a moment later.
            error = takeError(bus, GST_SECOND);
            if (error.isEmpty())
                error = QCoreApplication::translate("MediaPlayer", "soubor nelze otevřít");
        } else if (r != GST_STATE_CHANGE_ASYNC) {
            ready = true;
        } else if (waited.elapsed() > kWaitMs) {
            error =
                QCoreApplication::translate("MediaPlayer", "otevření souboru trvá příliš dlouho");
        }
    }
    if (ready) {
        gint audioStreams = 0;
        g_object_get(playbin_, "n-audio", &audioStreams, nullptr);
        if (audioStreams <= 0)
            error = QCoreApplication::translate("MediaPlayer", "soubor neobsahuje zvuk");
    }
    gst_object_unref(bus);
    if (!error.isEmpty()) {
        gst_element_set_state(playbin_, GST_STATE_NULL);
        return error;
    }
    // Everything playing needs is loaded and the beginning decoded (plugins, the sound font);
    // the pipeline waits paused at the beginning. The sound output is let go meanwhile: a
    // stream left paused in the sound server plays late by as long as it stood, and it
    // wakes the program about once a second for timing news. play() opens it afresh, which
    // takes a few milliseconds and reaches a sound server restarted since, too.
    setSinksState(playbin_, GST_STATE_NULL);
    prerolled_ = true;
    return QString();
}

// Waits for the opening thread; the error it found is thrown here, once.
void GstMediaPlayer::finishOpening() {
    if (!opening_.joinable())
        return;
    opening_.join();
    if (openError_.isEmpty())
        return;
    opened_ = false;
    const QString error = failure(openError_);
    openError_.clear();
    throw TempikError(error);
}

// Returns at once. From the pause open() left, only the sound output is opened again, which
// takes a few milliseconds; from READY (stopped, or played to its end) the file is read again
// from its beginning, which takes a tenth of a second or more for a sound font.
void GstMediaPlayer::play() {
    finishOpening();
    if (!opened_)
        return;
    flushBus(playbin_); // the end of an earlier run is no end of this one
    if (prerolled_) {
        prerolled_ = false;
        if (!setSinksState(playbin_, GST_STATE_PAUSED)) {
            // The sound server went away while the alarm waited.
            GstBus* bus = gst_element_get_bus(playbin_);
            QString error = takeError(bus, 100 * GST_MSECOND);
            gst_object_unref(bus);
            close();
            throw TempikError(failure(
                error.isEmpty() ? QCoreApplication::translate(
                                      "MediaPlayer", "není k dispozici žádný zvukový výstup")
                                : error));
        }
        gst_element_seek_simple(playbin_, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
    } else {
        gst_element_set_state(playbin_, GST_STATE_READY);
    }
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
}

void GstMediaPlayer::stop() {
    try {
        finishOpening();
    } catch (const TempikError&) {
    }
    if (!opened_)
        return;
    prerolled_ = false;
    gst_element_set_state(playbin_, GST_STATE_READY);
    gst_element_get_state(playbin_, nullptr, nullptr, kWaitMs * GST_MSECOND);
}

void GstMediaPlayer::close() {
    if (opening_.joinable())
        opening_.join();
    openError_.clear();
    if (playbin_)
        gst_element_set_state(playbin_, GST_STATE_NULL);
    opened_ = false;
    prerolled_ = false;
}

bool GstMediaPlayer::waitForEnd(int timeoutMs) {
    if (!opened_ || opening_.joinable())
        return false;
    GstBus* bus = gst_element_get_bus(playbin_);
    GstMessage* msg =
        gst_bus_timed_pop_filtered(bus, GstClockTime(timeoutMs) * GST_MSECOND,
                                   GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ended = msg && GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS;
    if (msg)
        gst_message_unref(msg);
    gst_object_unref(bus);
    return ended;
}
