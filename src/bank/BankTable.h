// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The question bank as a table, one row a question file: what the export writes and the
// import reads.

/// The columns of the table, in their order.
enum class BankColumn { Level, Number, Question, Answer1, Answer2, Answer3, Answer4, Correct };

constexpr int kBankColumnCount = 8;

/// The header of the table: "Уровень", "Номер", "Вопрос", "Ответ 1" … "Ответ 4",
/// "Правильный ответ".
const QStringList& bankHeader();

/// The name of a column as the header gives it.
QString bankColumnName(BankColumn column);

/// One question of the bank, as a question file holds it.
struct BankQuestion
{
    int16_t level = 0;
    int16_t number = 0; ///< the file's number in its level folder (n of n.qs)
    QString question;
    std::array<QString, 4> answers;
    QString correct;

    /// The record of the table: level, number, question, answers, correct answer.
    QStringList fields() const;

    /// The question file's text: the six lines, each ended by CR LF.
    QString fileText() const;
};

/// The numbers of a level folder's question files, named as the game names them
/// (1.qs, 2.qs, … without leading zeros), in ascending order; empty when the folder is
/// missing.
QList<int16_t> questionFileNumbers(const QString& levelFolder);

/// The levels of the bank's folders named as the game names them (L1, L2, …), in
/// ascending order.
QList<int16_t> levelFolderNumbers(const QString& bankFolder);
