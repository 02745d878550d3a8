#include "Spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTimer>

namespace {

// The spoken names of labels, by label. An entry goes with its label.
QHash<const QObject*, std::function<QString(const QString&)>>& spokenNames()
{
    static QHash<const QObject*, std::function<QString(const QString&)>> names;
    return names;
}

/// A notice is a notification to the reader: Orca reads one out each time it is shown.
class NoticeInterface : public QAccessibleWidget
{
public:
    explicit NoticeInterface(SpokenNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return static_cast<const SpokenNotice*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

/// A label whose spoken name is made from its text. QLabel announces every change of its
/// text as a change of its name, so the reader always asks for the current one.
class SpokenLabelInterface : public QAccessibleWidget
{
public:
    explicit SpokenLabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name) {
            const auto label = static_cast<const QLabel*>(widget());
            const auto name = spokenNames().constFind(label);
            if (name != spokenNames().constEnd())
                return (*name)(label->text());
        }
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* spokenInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("SpokenNotice"))
        return new NoticeInterface(static_cast<SpokenNotice*>(object));
    // Whatever class name Qt asks with: the label's own class is asked first.
    if (spokenNames().contains(object))
        if (auto* label = qobject_cast<QLabel*>(object))
            return new SpokenLabelInterface(label);
    return nullptr;
}

/// The interfaces above take the place of Qt's own for these objects.
void installSpokenInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

/// Qt makes an object's interface as soon as the object is made (a label announces its
/// first text, whether or not a reader is running yet); that one would be Qt's own. It
/// goes, and the next question gets the interface above.
void renewInterface(QObject& object)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    installSpokenInterfaces();
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    renewInterface(*this);
    window()->installEventFilter(this);
}

void SpokenNotice::say(const QString& text)
{
    m_text = text;
    m_waiting = false;
    // The reader reads a notification when it appears; hiding it first makes it appear
    // again for every notice.
    hide();
    show();
}

void SpokenNotice::sayWhenActive(const QString& text)
{
    if (window()->isActiveWindow()) {
        say(text);
        return;
    }
    m_text = text;
    m_waiting = true;
}

bool SpokenNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate && m_waiting) {
        // After the window's own announcement of its activation and focus, which the
        // reader would otherwise read over the notice.
        QTimer::singleShot(0, this, [this] {
            if (m_waiting)
                say(m_text);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void setSpokenName(QLabel& label, std::function<QString(const QString& shown)> name)
{
    installSpokenInterfaces();
    spokenNames().insert(&label, std::move(name));
    QObject::connect(&label, &QObject::destroyed, [object = static_cast<QObject*>(&label)] {
        spokenNames().remove(object);
    });
    renewInterface(label);
}

void setSpokenLabel(QLabel& caption, QWidget& control)
{
    if (caption.text().contains(u'&'))
        return;
    caption.setBuddy(&control);
    // A reader that says a list by its label says no item, so the item is the list's
    // description.
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        list->setAccessibleDescription(list->currentText());
        QObject::connect(list, &QComboBox::currentTextChanged, list, &QWidget::setAccessibleDescription);
    }
}
