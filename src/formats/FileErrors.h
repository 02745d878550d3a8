#pragma once

#include <QString>
#include <stdexcept>

// The three ways reading or writing a data file can fail. A load stage shows a
// message only for FileNotFoundError; the other two end the stage silently.

/// Anything else: an I/O error, a line read past the end, a number that is not one.
class FileError : public std::runtime_error
{
public:
    /// line is the line of the file the failure is at (1 for the first), or 0.
    explicit FileError(const QString& what, int line = 0) : std::runtime_error(what.toStdString()), m_line(line) {}

    /// The line the failure is at: the missing line for a file that ends too early, the
    /// line holding a bad value; 0 when the failure is not about one line.
    int line() const { return m_line; }

private:
    int m_line = 0;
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
