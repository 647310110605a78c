/*
 * Gives each test a main window that has loaded, signed in the administrator Ada Admin and been
 * exposed, with its subject tree model and tree widget cached by startUp. The helpers then find
 * and read tree items, and click them through the widget's viewport as a user would.
 */
#pragma once

#include "StartUpFixture.h"
#include "main/core/app/frmMain.h"
#include "main/core/subjects/tree/SubjectTree.h"
#include "main/core/subjects/view/SubjectTreeView.h"
#include "main/core/subjects/view/SubjectTreeWidget.h"

#include <QMenu>
#include <QTest>
#include <QTreeWidgetItem>

// The main window after start-up, shown, with its subject tree at hand.
class MainWindowTree : public StartUp {
protected:
    void startUp()
    {
        window.Form_Load();
        signIn("Ada Admin");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // tree and widget stay null until startUp runs, so every helper that uses them needs
        // startUp to have run first.
        tree = window.subjectTree();
        ASSERT_NE(tree, nullptr);
        widget = window.findChild<subjects::SubjectTreeWidget*>("TreeFolders");
        ASSERT_NE(widget, nullptr);
    }

    QTreeWidgetItem* item(subjects::NodeId node) const { return window.subjectTreeView()->itemFor(node); }
    QStringList childTexts(QTreeWidgetItem* parent) const
    {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i) texts << parent->child(i)->text(0);
        return texts;
    }
    void click(QTreeWidgetItem* target, Qt::MouseButton button = Qt::LeftButton)
    {
        // Scrolling first puts the item inside the viewport, so its visual rect is on screen and
        // the click lands on it.
        widget->scrollToItem(target);
        QTest::mouseClick(widget->viewport(), button, {}, widget->visualItemRect(target).center());
    }
    // Maps the tree's top folder of this kind to its widget item through the view.
    QTreeWidgetItem* top(subjects::NodeKind kind) const { return item(tree->topFolder(kind)); }
    QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& text) const
    {
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == text) return parent->child(i);
        return nullptr;
    }
    // Opens the installed folder and clicks its subject of this title (null, and
    // no click, when it has none).
    QTreeWidgetItem* openInstalledSubject(const QString& title)
    {
        QTreeWidgetItem* installed = top(subjects::NodeKind::InstalledFolder);
        click(installed);
        QTreeWidgetItem* subject = childNamed(installed, title);
        if (subject) click(subject);
        return subject;
    }
    QMenu* phraseMenu() const { return window.findChild<QMenu*>("mnuOption"); }

    // Built from fixture.programDir of the StartUp base, which is constructed before this member.
    frmMain window{fixture.programDir};
    subjects::SubjectTree* tree = nullptr;
    subjects::SubjectTreeWidget* widget = nullptr;
};
