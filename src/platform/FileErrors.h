#pragma once

#include <QString>
#include <stdexcept>

// The three ways reading or writing a data file can fail. A load stage shows a
// message only for FileNotFoundError; the other two end the stage silently.

/// Anything else: an I/O error, a line read past the end, a number that is not one.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// The file does not exist, but the folder that should hold it does.
class FileNotFoundError : public FileError
{
public:
    using FileError::FileError;
};

/// The folder on the way to the file does not exist.
class FolderNotFoundError : public FileError
{
public:
    using FileError::FileError;
};
