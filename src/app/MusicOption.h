#pragma once

class QCommandLineParser;

/// Declares --no-music on the game's command line.
void addMusicOption(QCommandLineParser& parser);

/// After parsing: --no-music makes this run silent (the splash video too), leaving the
/// player's stored choice of music as it is.
void applyMusicOption(const QCommandLineParser& parser);
