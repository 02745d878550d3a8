#pragma once

/// Holds the queues of decoded frames in front of Qt's video sink to a fifth of a second
/// of video each, for every playback made after this call. Qt's GStreamer backend leaves
/// them at GStreamer's limits (a second, 10 MB): the decoder runs that far ahead of the
/// picture on screen, and the splash video at 640 × 480 kept 21 decoded frames, 10 MB,
/// waiting. A file on disk decodes far faster than it plays, so a few frames are enough.
void limitQueuedVideo();
