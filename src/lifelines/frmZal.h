#pragma once

#include "platform/Form.h"

#include <QString>
#include <array>

struct GameState;
class QFrame;
class QLabel;

/// The audience-poll window: four red bars hanging from the upper line of the chart,
/// their heights taken from a poll pattern drawn at random, with a caption under each.
/// It has no buttons; the player closes it with the close box.
class frmZal : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads it: captions from texts7.bt, then the bar heights.
    explicit frmZal(GameState& state, QWidget* parent = nullptr);

    /// The design height of a bar in twips: a full bar, 100 %.
    static constexpr int kFullBarHeight = 2055;

    QLabel* Label1 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;
    QFrame* Shape4 = nullptr;
    QFrame* Line2 = nullptr;
    std::array<QLabel*, 4> Label2{};

    void Form_Load();

    /// The four bars, Shape1 first.
    std::array<QFrame*, 4> shapes() const { return {Shape1, Shape2, Shape3, Shape4}; }

    /// The heights of the bars in twips, Shape1 first, as the window last set them.
    const std::array<int, 4>& barHeights() const { return m_barHeights; }

    /// The answers on the main window, by place, so that the spoken name of each bar
    /// says which answer it stands over.
    void setAnswerCaptions(const std::array<QString, 4>& answers);

private:
    void readTextTable();
    void setBarHeight(int bar, int heightTwips);
    /// Names each bar and its caption for a screen reader: its caption, its answer and
    /// its height in percent.
    void nameBars();

    GameState& m_state;
    std::array<int, 4> m_barHeights{kFullBarHeight, kFullBarHeight, kFullBarHeight, kFullBarHeight};
    // The heights in percent of a full bar: full until the poll is taken.
    std::array<int, 4> m_percents{100, 100, 100, 100};
    std::array<QString, 4> m_answers;
};
