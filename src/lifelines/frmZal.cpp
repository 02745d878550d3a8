#include "frmZal.h"

#include "PollPatterns.h"
#include "app/GameState.h"
#include "formats/TextTable.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/Random.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <cmath>

namespace {

constexpr std::array<int, 4> kBarLefts{240, 1440, 2520, 3600};
constexpr int kBarTop = 600;
constexpr int kBarWidth = 495;

QFrame* makeFilled(QWidget* parent, const QColor& color)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    setBackColor(*frame, color);
    return frame;
}

} // namespace

frmZal::frmZal(GameState& state, QWidget* parent) : Form(parent), m_state(state)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4365, 3540);
    setBackColor(*this, systemMenuText());

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75));
    setForeColor(*Label1, red);
    placeTwips(*Label1, 120, 120, 4095, 255);

    // The lines of the chart are one pixel high.
    Line1 = makeFilled(this, red);
    placeTwips(*Line1, 120, 580, 4200 - 120, kTwipsPerPixel);

    Shape1 = makeFilled(this, red);
    Shape2 = makeFilled(this, red);
    Shape3 = makeFilled(this, red);
    Shape4 = makeFilled(this, red);
    for (int bar = 0; bar < 4; ++bar)
        setBarHeight(bar, kFullBarHeight);

    Line2 = makeFilled(this, red);
    placeTwips(*Line2, 120, 2675, 4200 - 120, kTwipsPerPixel);

    const QFont captionFont = gameFont(QStringLiteral("MS Sans Serif"), 18, true);
    for (int i = 0; i < 4; ++i) {
        Label2[i] = new QLabel(QStringLiteral("Label2"), this);
        Label2[i]->setTextFormat(Qt::PlainText);
        Label2[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label2[i]->setFont(captionFont);
        setForeColor(*Label2[i], blue);
        placeTwips(*Label2[i], kBarLefts[i], 2760, 495, 435);
    }

    Form_Load();
    setAccessibleName(QStringLiteral("Помощь зала"));
    setCloseOnEscape(true);
    nameBars();
}

void frmZal::Form_Load()
{
    Randomize();
    // Without its captions the poll is not taken: the bars stay at full height.
    if (!runLoadStage(fileNotFoundText(QStringLiteral("texts7.bt")), [this] { readTextTable(); }))
        return;
    // One percent of a full bar, rounded with halves to even: 2055 twips give 21.
    m_state.ZalUnit = static_cast<int32_t>(std::nearbyint(m_barHeights[0] / 100.0));
    m_state.ZalDraw = RandomDraw(26);
    const PollPattern& pattern = pollPattern(m_state.ZalDraw);
    for (int bar = 0; bar < 4; ++bar) {
        setBarHeight(bar, m_state.ZalUnit * pattern[bar]);
        m_percents[bar] = pattern[bar];
    }
}

void frmZal::setAnswerCaptions(const std::array<QString, 4>& answers)
{
    m_answers = answers;
    nameBars();
}

void frmZal::nameBars()
{
    for (int bar = 0; bar < 4; ++bar) {
        QString name = Label2[bar]->text();
        if (!m_answers[bar].isEmpty())
            name += QStringLiteral(" «%1»").arg(m_answers[bar]);
        name += QStringLiteral(": %1 %").arg(m_percents[bar]);
        // The reader reads the captions under the bars when the window opens, with the
        // window's name; the bars themselves are met in its review of the window.
        Label2[bar]->setAccessibleName(name);
        shapes()[bar]->setAccessibleName(name);
        shapes()[bar]->setAccessibleDescription(QStringLiteral("Столбик голосования"));
    }
}

void frmZal::readTextTable()
{
    QList<TableLineSink> lines {
        [this](const QString& text) { setWindowTitle(shownTitle(text)); },
        [this](const QString& text) { Label1->setText(shownText(text)); },
    };
    for (QLabel* caption : Label2)
        lines << [caption](const QString& text) { caption->setText(shownText(text)); };
    ::readTextTable(QStringLiteral("frmZal"), lines);
}

void frmZal::setBarHeight(int bar, int heightTwips)
{
    // A bar keeps its left and top edge; only its lower edge moves.
    m_barHeights[bar] = heightTwips;
    placeTwips(*shapes()[bar], kBarLefts[bar], kBarTop, kBarWidth, heightTwips);
}
