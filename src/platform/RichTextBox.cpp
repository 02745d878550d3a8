#include "RichTextBox.h"

#include "TextFile.h"

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
}

void RichTextBox::LoadFile(const QString& path)
{
    TextFileReader reader(path);
    QString text;
    while (!reader.atEnd())
        text += reader.readLine() + u'\n';
    setPlainText(text);
}
