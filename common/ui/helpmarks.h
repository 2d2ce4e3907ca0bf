#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

namespace vorneta {

// What F1 asks the help for, marked on the windows and controls (app/ui/helplayer.h answers it).
//
// A help keyword is what F1 asks for: the first one found walking up from the control with the
// keyboard focus within its window. A help topic names, by a keyword of the help's index, the
// page for a part of a window (a tab page): F1 there asks for the window's keyword as always,
// and the help shows that page.
inline constexpr char kHelpKeywordProperty[] = "helpKeyword";
inline constexpr char kHelpTopicProperty[] = "helpTopic";

inline void setHelpKeyword(QWidget *widget, const QString &keyword)
{
    widget->setProperty(kHelpKeywordProperty, keyword);
}

inline void setHelpTopic(QWidget *widget, const QString &topic)
{
    widget->setProperty(kHelpTopicProperty, topic);
}

}  // namespace vorneta
