/*
 * Shows a return file as a tree of returns, forms and pages beside the chosen page, with totals
 * and messages below. An edit marks the window as modified, tells the return which form changed,
 * recalculates the whole file and refreshes the page in view. m_pages and m_stack are filled
 * together, so one index serves both, and the tree items carry it. Before a page is left, saved or
 * closed, PutDataToDoc hands over what its boxes still hold.
 */
#include "mbtax/MainWindow.h"

#include "dorvanix/BaseTaxPage.h"
#include "dorvanix/DoubleLineEdit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

constexpr int kBodyPointSize = 9;
constexpr QSize kWindowSize(1366, 768);
// Room for the title bar and the borders, whose size is known only once the window is shown.
constexpr QSize kFrameSize(16, 48);
constexpr int kListWidth = 190;
constexpr int kMessagesHeight = 84;

// An item's place in m_pages: its own page, or the first of its form or return.
constexpr int kPageRole = Qt::UserRole;

QTreeWidgetItem* NewItem(const QString& text, std::size_t page)
{
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, kPageRole, static_cast<int>(page));
    return item;
}

} // namespace

MainWindow::MainWindow(const QString& path, ReturnFile& file)
    : m_path(path), m_file(file), m_list(new QTreeWidget), m_stack(new QStackedWidget), m_totals(new QLabel),
      m_messages(new QPlainTextEdit)
{
    QFont body = QApplication::font();
    body.setPointSize(kBodyPointSize);
    QApplication::setFont(body);
    setWindowTitle(QFileInfo(path).fileName() + "[*] - mbtax");
    // On a small screen the window shrinks to fit: with 1280 by 720 available it opens at 1264 by
    // 672.
    resize(kWindowSize.boundedTo(screen()->availableSize() - kFrameSize));

    for (int index = 0; index < file.Count(); ++index) {
        // The size of m_pages is the index that the next page will get, so the item leads to the
        // first page of its return. AddForm uses the same trick for a form.
        QTreeWidgetItem* returnItem = NewItem(file.Title(index), m_pages.size());
        m_list->addTopLevelItem(returnItem);
        for (const TaxReturn::Form& form : file.Return(index).Forms())
            AddForm(file.Return(index), form, *returnItem);
    }
    m_list->expandAll();
    LayOut(); // only now, so that Tab goes from the list to the page and then to the messages

    connect(m_list, &QTreeWidget::currentItemChanged, this, &MainWindow::Choose);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &MainWindow::Save);
    // Reaches Choose through the signal connected above, which fills the first page and shows its
    // results. It takes the first page item of the first form, so that form must have more than
    // one page: AddForm gives a single page no item of its own.
    m_list->setCurrentItem(m_list->topLevelItem(0)->child(0)->child(0));
}

// A box that loses the focus as the window is destroyed must not call back into it.
MainWindow::~MainWindow()
{
    for (const Page& page : m_pages)
        page.widget->disconnect(this);
}

void MainWindow::LayOut()
{
    m_list->setObjectName("pageList");
    m_list->setHeaderHidden(true);
    m_list->setIndentation(12);
    m_list->setFixedWidth(kListWidth);
    m_totals->setObjectName("totals");
    m_messages->setObjectName("messages");
    m_messages->setReadOnly(true);
    m_messages->setFixedHeight(kMessagesHeight);

    setCentralWidget(new QWidget);
    auto* row = new QHBoxLayout(centralWidget());
    row->addWidget(m_list);
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    column->addWidget(m_stack);
    column->addWidget(m_totals);
    column->addWidget(m_messages);
}

void MainWindow::AddForm(TaxReturn& taxReturn, const TaxReturn::Form& form, QTreeWidgetItem& returnItem)
{
    std::list<BaseTaxPage*> pages;
    form.data->getUIPages(pages, nullptr);
    QTreeWidgetItem* formItem = NewItem(form.name, m_pages.size());
    returnItem.addChild(formItem);
    // A form without pages carries the index of whatever page comes next. Disabled, it is passed
    // over by Choose, which would otherwise open another form's page.
    formItem->setDisabled(pages.empty());

    for (BaseTaxPage* page : pages) {
        if (pages.size() > 1)
            formItem->addChild(NewItem(tr("Page %1").arg(page->m_pageIndex), m_pages.size()));
        const QString title = tr("%1, page %2").arg(form.name).arg(page->m_pageIndex);
        // The title identifies the page in a refusal, so it names the return only when the file
        // has two.
        m_pages.push_back(
            {page, &taxReturn, m_file.Count() > 1 ? tr("%1 (%2)").arg(title, returnItem.text(0)) : title});
        page->Bind();
        // Both this lambda and m_pages keep the address of the return, so the file must keep its
        // returns in place for as long as the window lives.
        connect(page, &BaseTaxPage::edited, this, [this, &taxReturn, page] { OnEdited(taxReturn, *page->m_form); });
        connect(page, &BaseTaxPage::entryChecked, this, &MainWindow::ShowResults);

        auto* scrollArea = new QScrollArea;
        // Otherwise Tab would stop at the scroll area itself as well as at the boxes inside it.
        scrollArea->setFocusPolicy(Qt::NoFocus);
        scrollArea->setWidgetResizable(true);
        // The scroll area takes ownership of the page, and the stack that of the scroll area, so
        // the pointers in m_pages are not to be deleted.
        scrollArea->setWidget(page);
        m_stack->addWidget(scrollArea);
    }
}

void MainWindow::Choose(const QTreeWidgetItem* item)
{
    if (!item || item->isDisabled())
        return;
    // CurrentPage follows the stack, so the old page must hand over its entries before the index
    // changes. The new page is then filled afresh, because a recalculation refreshes only the page
    // in view at the time.
    CurrentPage().widget->PutDataToDoc();
    m_stack->setCurrentIndex(item->data(0, kPageRole).toInt());
    CurrentPage().widget->GetDataFromDoc();
    ShowResults();
}

const MainWindow::Page& MainWindow::CurrentPage() const
{
    return m_pages[m_stack->currentIndex()];
}

void MainWindow::OnEdited(TaxReturn& taxReturn, const CTaxData_Form& form)
{
    setWindowModified(true);
    // The return has to know of the edit before the recalculation. Both returns of a couple are
    // recalculated, as each uses figures of the other.
    taxReturn.FormEdited(form);
    m_file.Recalculate();
    CurrentPage().widget->GetDataFromDoc();
    ShowResults();
}

void MainWindow::ShowResults()
{
    TaxReturn& taxReturn = *CurrentPage().taxReturn;
    m_totals->setText(tr("Manitoba tax: <b>%1</b> &nbsp; &nbsp; &nbsp; Manitoba credits: <b>%2</b>")
                          .arg(DoubleLineEdit::Format(taxReturn.T1().m_provincialTax, 2),
                               DoubleLineEdit::Format(taxReturn.T1().m_provincialCredits, 2)));
    const QString text = (Refusals() + taxReturn.CollectMessages().Labelled()).join('\n');
    // Setting the same text again would lose the reader's scroll position and selection.
    if (text != m_messages->toPlainText())
        m_messages->setPlainText(text);
}

// Those of both returns of a couple.
QStringList MainWindow::Refusals() const
{
    QStringList lines;
    for (const Page& page : m_pages) {
        if (!page.widget->CheckData())
            lines.append(
                tr("Not taken: the red entry on %1 is not a valid amount, whole number or date.").arg(page.title));
    }
    return lines;
}

bool MainWindow::Save()
{
    // An entry still being typed when the shortcut is pressed belongs in the file too.
    CurrentPage().widget->PutDataToDoc();
    try {
        m_file.Write(m_path);
    } catch (const std::runtime_error& error) {
        QMessageBox::critical(this, tr("Not saved"), tr("%1 could not be saved: %2").arg(m_path, error.what()));
        return false;
    }
    // Reached only if the write succeeded. After a failure the changes still count as unsaved.
    setWindowModified(false);
    return true;
}

// A scroll area follows Tab only from one of its own boxes to the next, and then shows only the text cursor.
bool MainWindow::focusNextPrevChild(bool next)
{
    const bool moved = QMainWindow::focusNextPrevChild(next);
    const QWidget* page = CurrentPage().widget;
    // The focus may have gone to the list or the messages instead, and then there is nothing to
    // scroll.
    if (const QWidget* box = focusWidget(); page->isAncestorOf(box)) {
        const QPoint centre = box->mapTo(page, box->rect().center());
        // The margin is measured from the centre of the box, so half the width and one pixel more
        // brings both edges into view: 51 to each side for a box 100 wide.
        static_cast<QScrollArea*>(m_stack->currentWidget())
            ->ensureVisible(centre.x(), centre.y(), box->width() / 2 + 1);
    }
    return moved;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(MayClose());
}

bool MainWindow::MayClose()
{
    // An entry that is refused only now keeps the window open once, so that the refusal is seen.
    BaseTaxPage& page = *CurrentPage().widget;
    const bool wasClean = page.CheckData();
    page.PutDataToDoc();
    // An entry that was already red has been seen, so a second attempt to close goes on to the
    // question.
    if (wasClean && !page.CheckData())
        return false;
    const QStringList refusals = Refusals();
    if (!isWindowModified() && refusals.isEmpty())
        return true;

    const auto ask = [&](const QString& question, QMessageBox::StandardButton byDefault) {
        return QMessageBox::question(this, tr("Unsaved changes"), (refusals + QStringList(question)).join("\n\n"),
                                     byDefault | QMessageBox::Discard | QMessageBox::Cancel, byDefault);
    };
    // Saving would not keep a refused entry, so when nothing else is unsaved the choice is only to
    // discard or to cancel.
    const auto answer = isWindowModified() ? ask(tr("Save the changes to %1?").arg(m_path), QMessageBox::Save)
                                           : ask(tr("Close and discard what was not taken?"), QMessageBox::Cancel);
    // A save that fails keeps the window open.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save());
}
