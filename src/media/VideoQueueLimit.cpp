#include "VideoQueueLimit.h"

#include <gst/gst.h>

#include <cstring>

namespace {

// Qt's GStreamer backend has two queues on the way to its sink, each in a bin whose name
// begins so ("videoOutput", "videoSinkBin"). Should a later Qt name them otherwise, the
// queues keep GStreamer's limits and only memory is lost.
constexpr char kVideoBinPrefix[] = "video";
constexpr guint64 kQueuedVideoNs = 200 * GST_MSECOND;

// Runs whenever any bin of the process gains an element: the queue is limited as soon as
// Qt builds it, before any frame flows.
gboolean elementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 2 || !G_VALUE_HOLDS_OBJECT(&values[0]) || !G_VALUE_HOLDS_OBJECT(&values[1]))
        return TRUE;
    auto* bin = static_cast<GstElement*>(g_value_get_object(&values[0]));
    auto* element = static_cast<GstElement*>(g_value_get_object(&values[1]));
    if (!element || !GST_IS_ELEMENT(element))
        return TRUE;
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "queue") != 0)
        return TRUE;
    gchar* binName = bin && GST_IS_ELEMENT(bin) ? gst_element_get_name(bin) : nullptr;
    if (binName && std::strncmp(binName, kVideoBinPrefix, sizeof kVideoBinPrefix - 1) == 0)
        g_object_set(element, "max-size-time", kQueuedVideoNs, nullptr);
    g_free(binName);
    return TRUE; // the hook stays for the next playback
}

} // namespace

void limitQueuedVideo()
{
    static const bool installed = [] {
        // Qt initialises GStreamer when it makes its first player; doing it first is allowed
        // and lets the bin's signal be looked up.
        gst_init(nullptr, nullptr);
        const guint signal = g_signal_lookup("element-added", GST_TYPE_BIN);
        return signal != 0 && g_signal_add_emission_hook(signal, 0, elementAdded, nullptr, nullptr) != 0;
    }();
    (void)installed;
}
