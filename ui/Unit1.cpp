// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include <array>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "core/conversion.h"
#include "core/number_text.h"
#include "core/phrase/phrase.h"
#include "tables/window_texts.h"
#include "ui/app_shell.h"
#include "ui/aux_commands.h"
#include "ui/form_widgets.h"
#include "ui/fonts.h"
#include "ui/icons/glyphs.h"
#include "ui/screen_placement.h"

namespace mevrano {
namespace {

using namespace form_widgets;

// The layout below uses these client coordinates: Bevel3 ends at 224 + 361 = 585 across and 56 +
// 329 = 385 down, which leaves 7 pixels at each edge. The menu bar's height comes on top, in
// FixSizeAndCentre.
constexpr int kClientWidth = 592;
constexpr int kClientHeight = 392;
constexpr int kItemHeight = 13;  // the least; taller where the font needs it

// Each category's button, in code order; the grid places them in the
// order of kCategoryGridOrder.
constexpr std::array<QPushButton * FormControls::*, kCategoryCount> kCategoryButtons{
    &FormControls::BtnLength,    &FormControls::BtnArea,        &FormControls::BtnVolume,  &FormControls::BtnFlow,
    &FormControls::BtnTime,      &FormControls::BtnVel,         &FormControls::BtnMass,    &FormControls::BtnDensity,
    &FormControls::BtnForce,     &FormControls::BtnEnergy,      &FormControls::BtnPower,   &FormControls::BtnPressure,
    &FormControls::BtnAngle,     &FormControls::BtnLight,       &FormControls::BtnTemp,    &FormControls::BtnTempVel,
    &FormControls::BtnTempXfer,  &FormControls::BtnTempGen,     &FormControls::BtnTempGiv, &FormControls::BtnAngleSpeed,
    &FormControls::BtnViscosity, &FormControls::BtnKinVisco,    &FormControls::BtnTorque,  &FormControls::BtnSWeight,
    &FormControls::BtnSTension,  &FormControls::BtnSVolume,     &FormControls::BtnSHeat,   &FormControls::BtnMFlow,
    &FormControls::BtnEnthalphy, &FormControls::BtnEntrophy,    &FormControls::BtnDiffus,  &FormControls::BtnHeatCap,
    &FormControls::BtnMagFlux,   &FormControls::BtnCapacitance, &FormControls::BtnCharge,  &FormControls::BtnAmpere,
    &FormControls::BtnVolt,      &FormControls::BtnInduct,      &FormControls::BtnMagFld,
};
// Only the count is checked here. The order must also name each code once, since
// BuildCategoryButtons fills a button member only for the codes it meets there.
static_assert(kCategoryGridOrder.size() == kCategoryCount);

// Neighbouring buttons overlap by one pixel.
constexpr int kGridColumns = 3;
// 39 buttons in 3 columns make 13 rows. The last row starts at 8 + 12 * 24 = 296 and ends at 321,
// so PnlCategory, 329 high, keeps 8 pixels below it.
constexpr int kGridLeft = 8, kGridTop = 8, kGridStepX = 64, kGridStepY = 24;
constexpr int kButtonWidth = 65, kButtonHeight = 25;
constexpr int kFixedPitchButtons = 3;  // the first row uses the fixed-pitch face

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Names from all categories go into the row height, so that it fits whichever category is chosen
// later. Codes count from 1.
QStringList EveryUnitName() {
    QStringList names;
    for (int code = 1; code <= kCategoryCount; ++code)
        for (const UnitRow& unit : CategoryByCode(code).units) names << Text(unit.name);
    return names;
}

}  // namespace

// The deduced return type means this definition has to stand above ConnectHandlers, its user. The
// handler is copied into the returned lambda, so a temporary may be passed.
template <class Handler>
auto TForm1::Handle(Handler handler) {
    return [this, handler] { Guarded(this, handler); };
}

// The order matters: the menu bar must exist before the size is fixed, and the lists and category
// buttons before the tab order, the connections and FormCreate, which use them.
TForm1::TForm1(FormServices services, QWidget* parent) : QMainWindow(parent), services_(std::move(services)) {
    setWindowTitle(Text(WindowTextOf("caption")));
    // CustomizeWindowHint drops the default decorations, so the window gets just the ones listed.
    // There is no maximize button, as the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Set before the controls are built, because they inherit it and BuildControls measures the
    // row height with ListBox1's font.
    setFont(WindowFont(QStringLiteral("굴림"), 13));
    BuildControls();
    BuildMenu();
    SetTabOrder();
    ConnectHandlers();
    FormCreate();
    FixSizeAndCentre();
}

TForm1::~TForm1() {
    // The controls go after this body; the focus moves they cause must not
    // reach the members that are already gone.
    disconnect(focusWatch_);
}

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    // The frame lies beneath the panels it surrounds and never takes a click.
    Bevel3 = Named(new QFrame(client), "Bevel3", {224, 56, 361, 329});
    Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel3->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Positions are relative to the parent panel. Panel1 and Panel2 share their left edge and
    // width, and both use columns at 8 and 176, so each edit box stands right above its list.
    Panel1 = Panel(client, "Panel1", {232, 120, 345, 257});
    ListBox1 = UnitListBox(Panel1, "ListBox1", {8, 8, 161, 241});
    ListBox2 = UnitListBox(Panel1, "ListBox2", {176, 8, 161, 241});
    // Must be known before the first ListBoxInit, which gives this height to each row it adds.
    rowHeight_ = RowHeightFor(ListBox1->font(), EveryUnitName(), kItemHeight);

    Panel2 = Panel(client, "Panel2", {232, 64, 345, 49});
    Label1 = PlainLabel(Panel2, "Label1", Text(WindowTextOf("inputLabel")), {8, 8, 69, 13});
    Label2 = PlainLabel(Panel2, "Label2", Text(WindowTextOf("outputLabel")), {176, 8, 69, 13});
    Edit1 = Named(new QLineEdit(Panel2), "Edit1", {8, 24, 161, 21});
    Edit2 = Named(new OutputBox(Panel2), "Edit2", {176, 24, 161, 21});
    // Screen readers name each box by its caption and each list by what it holds.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    ListBox1->setAccessibleName(Text(WindowTextOf("fromList")));
    ListBox2->setAccessibleName(Text(WindowTextOf("toList")));

    Panel3 = Panel(client, "Panel3", {224, 8, 361, 41});
    Label3 = PlainLabel(Panel3, "Label3", {}, {16, 4, 125, 29});
    Label3->setFont(WindowFont(QStringLiteral("굴림체"), 29, true));
    // A first text only: FormCreate puts the starting category's title here before the window is
    // shown. The font is set first because SetTitle sizes the label to its text.
    SetTitle(QStringLiteral("선택단위"));
    BtnExit = Named(new QPushButton(ExitGlyph(), QStringLiteral("종료(&X)"), Panel3), "BtnExit", {280, 8, 73, 28});
    BitBtn1 = Named(new QPushButton(CalculatorGlyph(), QStringLiteral("계산기"), Panel3), "BitBtn1", {200, 8, 75, 28});

    Panel4 = Panel(client, "Panel4", {8, 8, 209, 41});
    Button20 = Named(new QPushButton(Text(WindowTextOf("chooser")), Panel4), "Button20", {8, 8, 193, 25});
    Button20->setFont(WindowFont(QStringLiteral("굴림체"), 16));

    PnlCategory = Panel(client, "PnlCategory", {8, 56, 209, 329}, QFrame::Sunken);
    BuildCategoryButtons();
}

void TForm1::BuildCategoryButtons() {
    for (std::size_t place = 0; place < kCategoryGridOrder.size(); ++place) {
        const Category& category = CategoryByCode(kCategoryGridOrder[place]);
        // Places fill row by row: place 4 gives column 1, row 1, so the button goes to x = 8 + 64
        // = 72, y = 8 + 24 = 32.
        const int column = static_cast<int>(place) % kGridColumns;
        const int row = static_cast<int>(place) / kGridColumns;
        auto* button = new QPushButton(Text(category.caption), PnlCategory);
        button->setObjectName(Text(category.button));
        button->setGeometry(kGridLeft + column * kGridStepX, kGridTop + row * kGridStepY, kButtonWidth, kButtonHeight);
        if (place < kFixedPitchButtons) button->setFont(WindowFont(QStringLiteral("굴림체"), 13));
        // Stored by code, not by place, so the grid can be reordered freely. The members hold no
        // usable value before this, so CategoryButton and CategoryCodeOf must not be called
        // earlier.
        this->*kCategoryButtons[category.code - 1] = button;
    }
}

void TForm1::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    const auto menu = [this](const char* name, const QString& caption) {
        QMenu* item = MainMenu1->addMenu(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    const auto command = [](QMenu* parent, const char* name, const QString& caption) {
        QAction* item = parent->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    // This member is the file menu; the F1 key belongs to N3 below.
    F1 = menu("F1", QStringLiteral("파일(&F)"));
    X1 = command(F1, "X1", QStringLiteral("종료(&X)"));
    N1 = menu("N1", QStringLiteral("유틸리티"));
    N2 = command(N1, "N2", QStringLiteral("계산기"));
    H1 = menu("H1", QStringLiteral("도움말(&H)"));
    N3 = command(H1, "N3", Text(WindowTextOf("help")));
    N3->setShortcut(QKeySequence::HelpContents);  // F1, the key users press first
    N4 = H1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    N5 = command(H1, "N5", QStringLiteral("이 프로그램은..."));
}

void TForm1::SetTabOrder() {
    std::vector<QWidget*> order{ListBox1, ListBox2, Edit1, Edit2, BtnExit, BitBtn1, Button20};
    for (const int code : kCategoryGridOrder) order.push_back(CategoryButton(code));
    // Each call places the second widget after the first, so the chain has to be built from front
    // to back.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
    // Temperature needs its own handler because it converts through TempConvert rather than
    // UnitXfer. The others share one, with the code captured by value since the loop variable is
    // gone when the click comes.
    for (const int code : kCategoryGridOrder) {
        QPushButton* button = CategoryButton(code);
        if (CategoryByCode(code).kind == ConversionKind::Temperature)
            connect(button, &QPushButton::clicked, this, Handle([this] { BtnTempClick(); }));
        else
            connect(button, &QPushButton::clicked, this, Handle([this, code] { CategoryClick(code); }));
    }
    // Both lists share a handler: a conversion reads both current rows, whichever of them changed.
    connect(ListBox1, &UnitList::userSelected, this, Handle([this] { ListBox1Click(); }));
    connect(ListBox2, &UnitList::userSelected, this, Handle([this] { ListBox1Click(); }));
    Edit1->installEventFilter(this);
    // The connection is kept for the destructor. Qt would cut it by itself only in the QObject
    // base's destructor, after focusNow_ is gone.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { NoteFocus(now); });
    // A close-kind button: it closes the window without a handler of its own.
    connect(BtnExit, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, Handle([this] { MenuCalculatorClick(); }));
    connect(X1, &QAction::triggered, this, Handle([this] { BtnExitClick(); }));
    connect(N2, &QAction::triggered, this, Handle([this] { MenuCalculatorClick(); }));
    connect(N3, &QAction::triggered, this, Handle([this] { N3Click(); }));
    connect(N5, &QAction::triggered, this, Handle([this] { N5Click(); }));
}

void TForm1::FixSizeAndCentre() {
    // Needs the finished menu, since the bar's height depends on its entries and font: a bar of 22
    // pixels would give 392 + 22 = 414.
    setFixedSize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    CentreOnScreen(*this);  // first without the frame; showEvent counts it in
}

QPushButton* TForm1::CategoryButton(int code) const {
    return code >= 1 && code <= kCategoryCount ? this->*kCategoryButtons[code - 1] : nullptr;
}

// The inverse of CategoryButton, by a search through the table.
int TForm1::CategoryCodeOf(const QPushButton* button) const {
    for (int code = 1; code <= kCategoryCount; ++code)
        if (this->*kCategoryButtons[code - 1] == button) return code;
    return 0;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once only, so a window the user has moved stays where it was put when it is hidden and shown
    // again.
    if (!centred_) {
        centred_ = true;
        CentreAsShown(*this);
    }
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This event also comes when the window loses activation, hence the isActiveWindow test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        // Set before the handlers run: an error box they open takes the activation and gives it
        // back, and a second pass would overwrite the input with 1 again.
        activated_ = true;
        Guarded(this, [this] { FormActivate(); });
        if (!startPhrase_.isEmpty()) Guarded(this, [this] { OpenPhrase(startPhrase_, startCategory_); });
    }
}

// Qt emits focusChanged after it has delivered the focus-in event, so while eventFilter runs this
// still holds the previous widget.
void TForm1::NoteFocus(QWidget* now) { focusNow_ = now; }

bool TForm1::ArrivesFromAnotherControl(Qt::FocusReason reason) const {
    // The program's own FocusInput moves the focus here on purpose.
    if (reason == Qt::OtherFocusReason) return true;
    // focusNow_ still names the widget that held the focus until now: the
    // menu bar, a dialog's or another window's widget, or nobody when the
    // window comes back, none of which is entering from another control.
    const QWidget* from = focusNow_;
    // Tabbing in from ListBox2 counts as entering and selects the text. Returning from another
    // application does not, so the user's own selection and cursor stay as they were.
    return from && from != Edit1 && from != MainMenu1 && from->window() == this;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit1) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (ArrivesFromAnotherControl(static_cast<QFocusEvent*>(event)->reason()))
            Guarded(this, [this] { Edit1Enter(); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the keypad's; both reach the handler as a carriage
        // return.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A failed conversion also stops the box's own handling of Enter.
            return !Guarded(this, [this] { Edit1KeyPress(QChar(u'\r')); });
        }
    }
    // Focus-in events end up here too, even after Edit1Enter, so the line edit still does its own
    // focus handling.
    return QMainWindow::eventFilter(watched, event);
}

// ---- handlers -------------------------------------------------------------

void TForm1::FormCreate() {
    const Category& length = CategoryByCode(kStartCategory);
    // The lists come first because UnitXfer reads their current rows. The input box is still empty
    // at this point, so the output is only cleared.
    ListBoxInit(length.units, length.HighestIndex(), Text(length.title));
    CategoryCode = kStartCategory;
    UnitXfer(length);
}

void TForm1::FormActivate() {
    // Setting the text converts nothing. The output stays empty until a unit, a category or Enter
    // is used, or a start phrase is opened.
    Edit1->setText(QStringLiteral("1"));
    FocusInput();
}

void TForm1::CategoryClick(int code) {
    const Category& category = CategoryByCode(code);
    // The typed value is kept and converted anew, from the new category's first unit to its first
    // unit, as ListBoxInit selects row 0 in both lists.
    ListBoxInit(category.units, category.HighestIndex(), Text(category.title));
    // Set before the conversion, so that the code matches the lists even if the conversion is cut
    // short; ListBox1Click relies on that match.
    CategoryCode = code;
    UnitXfer(category);
    FocusInput();
}

void TForm1::BtnTempClick() {
    const Category& temperature = CategoryByCode(CategoryCodeOf(BtnTemp));
    ListBoxInit(temperature.units, temperature.HighestIndex(), Text(temperature.title));
    CategoryCode = temperature.code;
    TempConvert();
    // TempCompute already does this, but it is skipped for an empty input; this call covers that
    // case.
    FocusInput();
}

void TForm1::ListBox1Click() {
    const Category& category = CategoryByCode(CategoryCode);
    if (category.kind == ConversionKind::Temperature)
        TempConvert();
    else
        UnitXfer(category);
    FocusInput();
}

// Selects the whole text, so that the next typed digit replaces the old value.
void TForm1::Edit1Enter() { Edit1->setSelection(0, static_cast<int>(Edit1->text().size())); }

void TForm1::Edit1KeyPress(QChar key) {
    if (key != u'\r') return;
    ListBox1Click();
    // Called directly because the focus is usually in the box already, and then FocusInput moves
    // nothing and no focus-in event selects the text.
    Edit1Enter();
    FocusInput();
}

void TForm1::MenuCalculatorClick() {
    // Without a launcher the command does nothing; the help and about handlers treat their
    // services the same way.
    if (services_.launcher) CalculatorCommand(this, *services_.launcher);
}

void TForm1::N3Click() {
    if (services_.help) HelpContentsCommand(this, *services_.help, services_.helpFile);
}

void TForm1::N5Click() {
    if (services_.memory) AboutCommand(this, *services_.memory, Marks());
}

void TForm1::BtnExitClick() { close(); }

// Each step goes the way the user's own would: the category button's click,
// the two units chosen, the value typed and Enter pressed.
void TForm1::OpenPhrase(const QString& phrase, int categoryCode) {
    const std::vector<PhraseAnswer> answers = AnswerPhrase(phrase.toStdString(), Marks(), MessageLanguage::Korean);
    const PhraseAnswer& answer = AnswerInCategory(answers, categoryCode);
    // The click runs its handler before returning, so the lists already hold the right category
    // when the rows are chosen below.
    CategoryButton(answer.category->code)->click();
    for (const auto& [list, row] : {std::pair{ListBox1, answer.from}, std::pair{ListBox2, answer.to}}) {
        list->setCurrentRow(row);
        // Converts with the value still in the box, the 1 from FormActivate. The phrase's own
        // value follows once both units are set, and only that last result stays on show.
        ListBox1Click();
    }
    // Written with the same marks that ReadInput parses with, so the text reads back as the
    // phrase's value.
    Edit1->setText(QString::fromStdString(PhraseInputText(answer, Marks())));
    Edit1KeyPress(QChar(u'\r'));
}

// ---- helpers --------------------------------------------------------------

void TForm1::ListBoxInit(std::span<const UnitRow> units, int highestIndex, const QString& title) {
    ListBox1->clear();
    ListBox2->clear();
    // The bound is inclusive: a highestIndex of 2 adds three rows. It must stay below
    // units.size().
    for (int i = 0; i <= highestIndex; ++i) {
        const QString name = Text(units[static_cast<std::size_t>(i)].name);
        for (UnitList* list : {ListBox1, ListBox2}) {
            // Constructing the item with the list as parent appends it and hands over ownership;
            // the next clear() deletes it.
            auto* item = new QListWidgetItem(name, list);
            item->setSizeHint(QSize(0, rowHeight_));
        }
    }
    // Clearing leaves no current row, which reads as -1. The conversions pass the row on as a
    // unit's index, so both lists need a valid one here.
    ListBox1->setCurrentRow(0);
    ListBox2->setCurrentRow(0);
    SetTitle(title);
}

// Read afresh on each call, so parsing and formatting follow the marks in force at that moment.
// With none supplied, the defaults of NumberMarks apply.
NumberMarks TForm1::Marks() const { return services_.marks ? *services_.marks : NumberMarks{}; }

bool TForm1::ReadInput() {
    const QString text = Edit1->text();
    // InputValue and OutputValue keep their old numbers here; only the shown output is emptied.
    // Text of nothing but spaces is not empty and goes to the parser.
    if (text.isEmpty()) {
        Edit2->clear();
        return false;
    }
    InputValue = ParseNumber(text.toStdString(), Marks());
    return true;
}

// Only the text is formatted; OutputValue itself stays as computed.
void TForm1::ShowOutput() { Edit2->setText(QString::fromStdString(FormatResult(OutputValue, Marks()))); }

void TForm1::UnitXfer(const Category& category) {
    if (!ReadInput()) return;
    // The left list is the unit converted from, the right one the unit converted to.
    OutputValue = Convert(category, ListBox1->currentRow(), ListBox2->currentRow(), InputValue);
    ShowOutput();
}

void TForm1::TempConvert() {
    if (ReadInput()) TempCompute();
}

void TForm1::TempCompute() {
    // Temperature takes just the two rows and no category, which is why it has its own path beside
    // UnitXfer.
    OutputValue = TempComputeValue(InputValue, ListBox1->currentRow(), ListBox2->currentRow());
    ShowOutput();
    FocusInput();
}

void TForm1::FocusInput() {
    // After a click on a unit this brings the focus back, and the reason given makes eventFilter
    // treat it as entering, which selects the text. If the box already is the window's focus
    // widget, its cursor and selection are left alone.
    if (focusWidget() != Edit1) Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetTitle(const QString& text) {
    Label3->setText(text);
    Label3->adjustSize();  // the title's width follows its text
}

}  // namespace mevrano
