// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: category buttons, the two unit lists, the input and
// output boxes, and the handlers that convert between them.
#pragma once

#include <span>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "core/catalogue.h"
#include "core/number/extended.h"
#include "ui/form_services.h"
#include "ui/window_controls.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace mevrano {

namespace testing {
struct FormProbe;
}

// The main window's controls, in creation order; each object is named like
// its member. Only the window itself (and its tests' probe) reaches them.
struct FormControls {
    QFrame* Bevel3;
    QFrame* Panel1;
    UnitList* ListBox1;
    UnitList* ListBox2;
    QFrame* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    OutputBox* Edit2;
    QFrame* Panel3;
    QLabel* Label3;
    QPushButton* BtnExit;
    QPushButton* BitBtn1;
    QFrame* Panel4;
    QPushButton* Button20;
    QFrame* PnlCategory;

    QPushButton* BtnLength;
    QPushButton* BtnArea;
    QPushButton* BtnVolume;
    QPushButton* BtnFlow;
    QPushButton* BtnTime;
    QPushButton* BtnVel;
    QPushButton* BtnMass;
    QPushButton* BtnDensity;
    QPushButton* BtnForce;
    QPushButton* BtnEnergy;
    QPushButton* BtnPower;
    QPushButton* BtnPressure;
    QPushButton* BtnAngle;
    QPushButton* BtnLight;
    QPushButton* BtnTemp;
    QPushButton* BtnTempVel;
    QPushButton* BtnTempXfer;
    QPushButton* BtnTempGen;
    QPushButton* BtnTempGiv;
    QPushButton* BtnAngleSpeed;
    QPushButton* BtnViscosity;
    QPushButton* BtnKinVisco;
    QPushButton* BtnTorque;
    QPushButton* BtnSTension;
    QPushButton* BtnSWeight;
    QPushButton* BtnSVolume;
    QPushButton* BtnSHeat;
    QPushButton* BtnMFlow;
    QPushButton* BtnEnthalphy;
    QPushButton* BtnEntrophy;
    QPushButton* BtnDiffus;
    QPushButton* BtnHeatCap;
    QPushButton* BtnMagFlux;
    QPushButton* BtnCapacitance;
    QPushButton* BtnCharge;
    QPushButton* BtnAmpere;
    QPushButton* BtnVolt;
    QPushButton* BtnInduct;
    QPushButton* BtnMagFld;

    QMenuBar* MainMenu1;
    QMenu* F1;
    QAction* X1;
    QMenu* N1;
    QAction* N2;
    QMenu* H1;
    QAction* N3;
    QAction* N4;
    QAction* N5;
};

class TForm1 : public QMainWindow, private FormControls {
    Q_OBJECT
public:
    explicit TForm1(FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // A typed phrase ("3평 m²") the window opens on: right after its first
    // activation it is converted as a user would, by the category's button,
    // the two units and the value entered in the input box. A phrase not
    // understood shows the error box over the window as it starts.
    void SetStartPhrase(const QString& phrase, int categoryCode = 0) {
        startPhrase_ = phrase;
        startCategory_ = categoryCode;
    }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct testing::FormProbe;

    int CategoryCode = 0;
    Extended InputValue = 0;
    Extended OutputValue = 0;

    // The category button of a code, 1 to 39.
    QPushButton* CategoryButton(int code) const;
    // The code of a category button; 0 for any other widget.
    int CategoryCodeOf(const QPushButton* button) const;

    void BuildControls();
    void BuildCategoryButtons();
    void BuildMenu();
    void SetTabOrder();
    void ConnectHandlers();
    void FixSizeAndCentre();
    void NoteFocus(QWidget* now);
    // Whether the input box gets the focus from another control of this
    // window (or from the program), which alone is entering it.
    bool ArrivesFromAnotherControl(Qt::FocusReason reason) const;

    // Runs a handler through the error boundary.
    template <class Handler>
    auto Handle(Handler handler);

    void FormCreate();
    void FormActivate();
    void CategoryClick(int code);  // every factor category's button
    void BtnTempClick();
    void ListBox1Click();
    void Edit1Enter();
    void Edit1KeyPress(QChar key);
    void MenuCalculatorClick();
    void N3Click();
    void N5Click();
    void BtnExitClick();
    // The phrase's reading in that category (else its first), done by hand.
    void OpenPhrase(const QString& phrase, int categoryCode);

    void ListBoxInit(std::span<const UnitRow> units, int highestIndex, const QString& title);
    // An empty input empties the output and gives false; otherwise the text
    // is parsed into InputValue.
    bool ReadInput();
    void ShowOutput();  // OutputValue into Edit2
    void UnitXfer(const Category& category);
    void TempConvert();  // parse, then TempCompute; an empty input empties the output
    void TempCompute();
    void FocusInput();
    void SetTitle(const QString& text);

    NumberMarks Marks() const;

    FormServices services_;
    int rowHeight_ = 0;  // one for every category, so rows never jump
    bool activated_ = false;
    bool centred_ = false;  // centred when first shown only
    QString startPhrase_;
    int startCategory_ = 0;  // the reading's category, 0: the first reading
    QPointer<QWidget> focusNow_;  // the application's focus widget, as last announced
    QMetaObject::Connection focusWatch_;
};

}  // namespace mevrano
