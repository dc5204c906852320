// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/text_browser_help.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/platform/jump_macro.h"

namespace mevrano::platform {
namespace {

// Shows an HTML help file in a dialog and moves it to named anchors. A contents request loads the
// file into the window, which is made when there is none for that owner; a macro request only
// moves within a window already open, so contents must come first. Macro jumps and clicked links
// both end in JumpTo. The engine holds the window through a QPointer, which turns null when the
// owner deletes it.
constexpr int kHelpWindowWidth = 600;
constexpr int kHelpWindowHeight = 480;

// Anchor names sit in the character format of text fragments, so the fragments of each block are
// searched in turn until one bears the name.
bool HasAnchor(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(name)) return true;
    return false;
}

// A link inside the document ("#topic") carries nothing but a fragment.
bool IsLinkWithinDocument(const QUrl& link) {
    return link.scheme().isEmpty() && link.host().isEmpty() && link.path().isEmpty() && !link.hasQuery() &&
           link.hasFragment();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("도움말"));
    setModal(false);
    // A top-level window does not take its parent's font and palette unless this is set.
    setAttribute(Qt::WA_WindowPropagation);
    resize(kHelpWindowWidth, kHelpWindowHeight);

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // The viewer follows no link by itself: links inside the document move to
    // their anchor, everything else (files, web pages, programs) is ignored.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::ShowDocument(const QString& html) {
    browser_->setHtml(html);
    browser_->moveCursor(QTextCursor::Start);
    browser_->ensureCursorVisible();
}

bool HelpWindow::JumpTo(const QString& topic) {
    // scrollToAnchor returns nothing, so the anchor is looked up first to tell the caller whether
    // the topic exists.
    if (!HasAnchor(*browser_->document(), topic)) return false;
    browser_->scrollToAnchor(topic);
    return true;
}

void HelpWindow::FollowLink(const QUrl& link) {
    if (IsLinkWithinDocument(link)) JumpTo(link.fragment());
}

TextBrowserHelpEngine::~TextBrowserHelpEngine() {
    // A widget may only be deleted while the application object exists.
    if (QCoreApplication::instance()) delete window_.data();
}

int TextBrowserHelpEngine::Request(QWidget* owner, const QString& helpFile, Command command, const QString& data) {
    switch (command) {
    case HelpContents: return ShowContents(owner, helpFile);
    case HelpCommand: return RunMacro(data);
    }
    return 0;
}

int TextBrowserHelpEngine::ShowContents(QWidget* owner, const QString& helpFile) {
    QFile file(helpFile);
    if (helpFile.isEmpty() || !file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray content = file.readAll();
    // A read that breaks off part way is refused before the window is touched, so a document
    // already shown stays as it was.
    if (file.error() != QFileDevice::NoError) return 0;

    // One help window per owner, reused between requests.
    if (window_ && window_->parentWidget() != owner) delete window_.data();
    // Null on the first request and also after the window was deleted, by its owner or just above.
    if (!window_) window_ = new HelpWindow(owner);
    window_->ShowDocument(QString::fromUtf8(content));
    window_->show();
    window_->raise();
    window_->activateWindow();
    return 1;
}

int TextBrowserHelpEngine::RunMacro(const QString& macro) {
    const std::optional<QString> topic = ParseJumpMacro(macro);
    // A window the user has closed is only hidden and still exists; it takes no jump until the
    // contents are shown again.
    if (!topic || !window_ || !window_->isVisible()) return 0;
    return window_->JumpTo(*topic) ? 1 : 0;
}

}  // namespace mevrano::platform
