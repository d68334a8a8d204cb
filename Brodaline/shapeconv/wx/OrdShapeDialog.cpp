#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/shapeconv/OrdFineTune.h"
#include "Brodaline/shapeconv/wx/OrdMirrorDlg.h"
#include "Brodaline/shapeconv/wx/OrdPictures.h"
#include "Brodaline/shapeconv/wx/OrdRasterImage.h"
#include "Brodaline/shapeconv/wx/OrdScrollBinding.h"
#include "Brodaline/shapeconv/wx/OrdSpinArrows.h"
#include "embroidery/RasterCanvas.h"
#include "platform/Paths.h"
#include "platform/wx/DialogMessages.h"
#include "platform/wx/WxText.h"

void InitShapeDialogTemplates();  // generated from the dialog templates

void InitOrdDialogResources() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->AddHandler(new COrdSpinArrowsXmlHandler);
    InitShapeDialogTemplates();
}

namespace {

// Control ids shared by the family.
enum : int {
    ID_CONVERT = 1000,
    ID_ADVANCED = 1151,
    ID_SPACE = 1159,
    ID_WIDTH = 1160,
    ID_WIDTH_SPIN = 1161,
    ID_LENGTH = 1149,
    ID_LENGTH_SPIN = 1150,
    ID_WIDTH_ICON = 1189,
    ID_LENGTH_ICON = 1190,
    ID_WIDTH_LABEL = 1286,
    ID_LENGTH_LABEL = 1287,
    ID_INVERT = 1270,
    ID_FILE_NAME = 1169,
    ID_CHANGE = 1152,
    ID_PREVIEW = 1153,
    ID_VBAR = 1166,
    ID_HBAR = 1167,
    ID_ZOOM_IN = 1165,
    ID_ZOOM_OUT = 1168,
    ID_SIZE_TEXT = 1170,
    ID_FAILURE = 1295,
};

// Dropped STX files go to the controller; a drop it does not take is passed on.
class ShapeDropTarget : public wxFileDropTarget {
public:
    explicit ShapeDropTarget(COrdDialogController& controller) : m_controller(controller) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
        std::vector<std::u16string> paths;
        for (const wxString& name : names) {
            paths.push_back(platform::FromWx(name));
        }
        return m_controller.OnDropFiles(paths);
    }

private:
    COrdDialogController& m_controller;
};

}  // namespace

COrdShapeDialog::COrdShapeDialog(wxWindow* parent, const char* templateName, const wxSize& clientSizeInDialogUnits) {
    InitOrdDialogResources();
    wxXmlResource::Get()->LoadDialog(this, parent, templateName);
    SetClientSize(ConvertDialogToPixels(clientSizeInDialogUnits));
    m_preview = wxDynamicCast(FindWindow(ID_PREVIEW), wxPanel);
    m_failureText = wxDynamicCast(FindWindow(ID_FAILURE), wxStaticText);
    m_hbar = wxDynamicCast(FindWindow(ID_HBAR), wxScrollBar);
    m_vbar = wxDynamicCast(FindWindow(ID_VBAR), wxScrollBar);
    // The toolkit draws the dialog's background: erased by the dialog itself, every frame of a
    // key looked up the window's default colours and font for the dc of the erase.
    SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    // The labels whose text changes while the dialog is open keep their size (SetSteadyLabel);
    // their font, given once, is not looked up again for each text measured.
    for (int id : {ID_WIDTH_LABEL, ID_LENGTH_LABEL, ID_SIZE_TEXT}) {
        if (auto* label = wxDynamicCast(FindWindow(id), wxStaticText)) {
            label->SetWindowStyleFlag(label->GetWindowStyleFlag() | wxST_NO_AUTORESIZE);
            label->SetOwnFont(label->GetFont());
        }
    }
}

COrdShapeDialog::~COrdShapeDialog() = default;

wxTextCtrl* COrdShapeDialog::Edit(int id) const { return wxDynamicCast(FindWindow(id), wxTextCtrl); }

namespace {

// The whole number an edit holds (spaces around it allowed); nothing for an empty text or one
// that is no number.
std::optional<int> NumberIn(const wxTextCtrl* edit) {
    if (edit == nullptr) {
        return std::nullopt;
    }
    std::string text = edit->GetValue().ToStdString();
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    int value = 0;
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Sets the text of a label that changes while the dialog is open (one not sized to its text,
// see the constructor). The label keeps its size while the text fits it: sizing a label to its
// text makes the toolkit measure it anew, which lays the dialog out again and starts style
// transitions, the frames that took a key most of its time. A text that does not fit (with a
// few pixels to spare) makes the label grow as a label sized to its text does.
void SetSteadyLabel(wxStaticText& label, const wxString& text) {
    constexpr int kSpare = 4;
    if (label.GetLabel() == text) {
        return;
    }
    label.SetLabel(text);
    if (label.GetTextExtent(text).x + kSpare > label.GetSize().x) {
        label.InvalidateBestSize();
        label.SetSize(label.GetBestSize());
    }
}

}  // namespace

void COrdShapeDialog::NumberField::Set(int v) const {
    if (value) {
        *value = v;
    } else {
        *real = v;
    }
}

COrdShapeDialog::NumberField* COrdShapeDialog::FindNumber(int editId) {
    const auto found = std::find_if(m_numbers.begin(), m_numbers.end(),
                                    [editId](const NumberField& field) { return field.editId == editId; });
    return found == m_numbers.end() ? nullptr : &*found;
}

void COrdShapeDialog::WriteNumber(NumberField& field) {
    wxTextCtrl* edit = Edit(field.editId);
    const int value = field.Get();
    // The text the user is typing stays while it means the same number, and an edit left
    // without a number stays so while the value it kept holds.
    const std::optional<int> number = NumberIn(edit);
    if (number ? *number != value : value != field.shown) {
        edit->ChangeValue(wxString::Format("%d", value));
    }
    field.shown = value;
}

bool COrdShapeDialog::Initialise() {
    if (m_initialised) {
        return true;
    }
    if (m_pixelsPerMm <= 0) {
        m_pixelsPerMm = GetDPI().x > 0 ? GetDPI().x / 25.4 : 96 / 25.4;
    }
    BindCommonControls();
    InitShapeControls();
    // Typed input converts on a worker; its preview comes back through the event loop.
    m_controller->ConvertInBackground([this](std::function<void()> show) { CallAfter(std::move(show)); });
    const wxSize client = m_preview ? m_preview->GetClientSize() : wxSize(2, 2);
    const OrdPreviewArea area{client.x - 2, client.y - 2, m_pixelsPerMm};
    if (!m_controller->Initialise(area, UsesLineZoom())) {
        return false;
    }
    wxDynamicCast(FindWindow(ID_ADVANCED), wxCheckBox)->SetValue(false);
    OnAdvancedSetting();
    AfterInitialise();
    m_initialised = true;
    return true;
}

int COrdShapeDialog::ShowModal() {
    const platform::DialogMessages messages(this);  // the dialog owns the boxes it shows while it runs
    return Initialise() ? wxDialog::ShowModal() : wxID_CANCEL;
}

bool COrdShapeDialog::ShowModeless() {
    if (!Initialise()) {
        return false;
    }
    Show();
    return true;
}

void COrdShapeDialog::CloseDialog() {
    m_controller->OnInputChanged();  // a preview still converting is not shown after the dialog closed
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        Hide();
    }
}

void COrdShapeDialog::BindCommonControls() {
    SetTitle(platform::ToWx(m_controller->Caption(platform::FromWx(GetTitle()))));
    if (auto* space = wxDynamicCast(FindWindow(ID_SPACE), wxChoice)) {
        if (space->IsEmpty()) {
            for (const std::u16string& item : COrdDialogController::SpaceItems()) {
                space->Append(platform::ToWx(item));
            }
        }
        space->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_controller->OnPreview(); });
    }
    COrdShapeModel& model = m_controller->Model();
    BindNumber(ID_WIDTH, ID_WIDTH_SPIN, model.m_widthPercent, 3);
    BindNumber(ID_LENGTH, ID_LENGTH_SPIN, model.m_lengthPercent, 3);
    SetSpinRange(ID_WIDTH_SPIN, 10, 120);
    SetSpinRange(ID_LENGTH_SPIN, 10, 120);
    if (auto* icon = wxDynamicCast(FindWindow(ID_WIDTH_ICON), wxStaticBitmap)) {
        icon->SetBitmap(OrdPicture(412));
    }
    if (auto* icon = wxDynamicCast(FindWindow(ID_LENGTH_ICON), wxStaticBitmap)) {
        icon->SetBitmap(OrdPicture(411));
    }
    const std::pair<int, int> zoomButtons[] = {{ID_ZOOM_IN, 395}, {ID_ZOOM_OUT, 396}};
    for (const auto& [id, picture] : zoomButtons) {
        if (auto* button = wxDynamicCast(FindWindow(id), wxButton)) {
            button->SetBitmap(OrdPicture(picture));
            button->Bind(wxEVT_BUTTON, [this, in = id == ID_ZOOM_IN](wxCommandEvent&) { OnZoom(in); });
        }
    }
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            if (TellEditsWithoutNumber()) {
                m_controller->OnConvert();
            }
        },
        ID_CONVERT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseDialog(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseDialog(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_controller->OnChangeFile(); }, ID_CHANGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInvert(); }, ID_INVERT);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAdvancedSetting(); }, ID_ADVANCED);
    if (m_preview) {
        m_preview->SetBackgroundStyle(wxBG_STYLE_PAINT);
        // A paint's dc asks the area for its font and colours; given once, the toolkit's
        // defaults are not looked up again on every paint.
        m_areaBackground = GetBackgroundColour();
        m_preview->SetOwnFont(m_preview->GetFont());
        m_preview->SetOwnForegroundColour(m_preview->GetForegroundColour());
        m_preview->SetOwnBackgroundColour(m_preview->GetBackgroundColour());
        m_preview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintPreview(); });
    }
    BindOrdScrollBar(m_hbar, [this](OrdScrollCode code, int position) { OnScroll(true, code, position); });
    BindOrdScrollBar(m_vbar, [this](OrdScrollCode code, int position) { OnScroll(false, code, position); });
    if (AcceptsDroppedFiles()) {
        SetDropTarget(new ShapeDropTarget(*m_controller));
    }
}

void COrdShapeDialog::BindNumber(int editId, int spinId, int& value, int maxChars) {
    if (Edit(editId) != nullptr) {
        m_numbers.push_back({editId, spinId, &value, nullptr, std::nullopt});
        BindEdit(editId, spinId, maxChars);
    }
}

void COrdShapeDialog::BindNumber(int editId, int spinId, double& value, int maxChars) {
    if (Edit(editId) != nullptr) {
        m_numbers.push_back({editId, spinId, nullptr, &value, std::nullopt});
        BindEdit(editId, spinId, maxChars);
    }
}

void COrdShapeDialog::BindEdit(int editId, int spinId, int maxChars) {
    wxTextCtrl* edit = Edit(editId);
    edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    if (maxChars > 0) {
        edit->SetMaxLength(maxChars);
    }
    edit->Bind(wxEVT_TEXT, [this, editId](wxCommandEvent&) {
        if (m_writing) {
            return;
        }
        if (editId == ID_WIDTH || editId == ID_LENGTH) {
            WritePatternLabels();  // at once, from what the edit holds now
        }
        SchedulePreview();
    });
    edit->Bind(wxEVT_KEY_DOWN, [this, editId](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_UP || e.GetKeyCode() == WXK_DOWN) {
            OnSpinStep(*FindNumber(editId), e.GetKeyCode() == WXK_UP ? 1 : -1);
        } else {
            e.Skip();
        }
    });
    if (auto* spin = wxDynamicCast(FindWindow(spinId), COrdSpinArrows)) {
        spin->SetStepHandler([this, editId](int direction) { OnSpinStep(*FindNumber(editId), direction); });
    }
}

bool COrdShapeDialog::TellEditsWithoutNumber() {
    for (NumberField& field : m_numbers) {
        if (!NumberIn(Edit(field.editId))) {
            TellNoNumber(field);
            return false;
        }
    }
    return true;
}

void COrdShapeDialog::TellNoNumber(const NumberField& field) {
    // One message for the input being handled: the reads of the controls that follow it, also
    // those that run while the message box waits for its answer, tell nothing more. The flag
    // goes once the events of this input are done.
    if (m_numberTold || !IsShown()) {
        return;
    }
    m_numberTold = true;
    ShowResMessage(field.value ? IDS_ENTER_INTEGER : IDS_ENTER_NUMBER, IDS_APP_TITLE, platform::MessageIcon::Warning);
    FocusEdit(field.editId);
    CallAfter([this] { m_numberTold = false; });
}

void COrdShapeDialog::SchedulePreview() {
    m_controller->OnInputChanged();
    if (m_previewPending) {
        return;
    }
    m_previewPending = true;
    CallAfter([this] {
        m_previewPending = false;
        m_controller->OnTypedPreview();
    });
}

void COrdShapeDialog::BindFineTune() {
    wxTextCtrl* edit = Edit(1266);
    if (edit == nullptr) {
        return;
    }
    edit->SetValidator(wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST, nullptr));
    wxTextValidator* validator = static_cast<wxTextValidator*>(edit->GetValidator());
    validator->SetCharIncludes(".-0123456789");
    edit->SetMaxLength(5);
    // The text is taken once the edit has finished changing: replacing a selection passes
    // through an empty text that is no input of the user's.
    edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (m_writing) {
            return;
        }
        m_controller->OnInputChanged();
        if (m_fineTunePending) {
            return;
        }
        m_fineTunePending = true;
        CallAfter([this] {
            m_fineTunePending = false;
            m_controller->OnFineTuneChange(Edit(1266)->GetValue().ToStdString());
        });
    });
    auto step = [this](int direction) {
        if (Edit(1266)->IsEnabled()) {
            m_controller->OnFineTuneSpin(direction);
        }
    };
    edit->Bind(wxEVT_KEY_DOWN, [step](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_UP || e.GetKeyCode() == WXK_DOWN) {
            step(e.GetKeyCode() == WXK_UP ? 1 : -1);
        } else {
            e.Skip();
        }
    });
    if (auto* spin = wxDynamicCast(FindWindow(1267), COrdSpinArrows)) {
        spin->SetRange(-100, 100);
        spin->SetStepHandler(step);
    }
}

void COrdShapeDialog::SetSpinRange(int spinId, int low, int high) {
    if (auto* spin = wxDynamicCast(FindWindow(spinId), COrdSpinArrows)) {
        spin->SetRange(low, high);
    }
}

void COrdShapeDialog::OnSpinStep(const NumberField& field, int direction) {
    wxTextCtrl* edit = Edit(field.editId);
    auto* spin = wxDynamicCast(FindWindow(field.spinId), COrdSpinArrows);
    if (edit == nullptr || spin == nullptr || !edit->IsEnabled()) {
        return;
    }
    // An edit without a number steps from the value it kept.
    const int value = std::clamp(NumberIn(edit).value_or(field.Get()) + direction, spin->GetMin(), spin->GetMax());
    edit->SetValue(wxString::Format("%d", value));  // the edit's change converts again
}

void COrdShapeDialog::BindPictureGroup(const std::vector<int>& ids, const std::vector<int>& pictures, int& choice,
                                       std::function<void()> onChoice) {
    m_pictureGroups.push_back({ids, &choice});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* button = wxDynamicCast(FindWindow(ids[i]), wxBitmapToggleButton);
        if (button == nullptr) {
            continue;
        }
        if (i < pictures.size()) {
            button->SetBitmap(OrdPicture(pictures[i]));
        }
        button->Bind(wxEVT_TOGGLEBUTTON, [this, ids, i, &choice, onChoice](wxCommandEvent&) {
            choice = static_cast<int>(i);
            SetPictureChoice(ids, choice);
            if (onChoice) {
                onChoice();
            }
        });
    }
}

void COrdShapeDialog::SetPictureChoice(const std::vector<int>& ids, int choice) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        WriteCheck(wxDynamicCast(FindWindow(ids[i]), wxBitmapToggleButton), static_cast<int>(i) == choice);
    }
}

void COrdShapeDialog::PreviewOnClick(int id) {
    wxWindow* window = FindWindow(id);
    if (window == nullptr) {
        return;
    }
    auto handler = [this](wxCommandEvent&) { m_controller->OnPreview(); };
    window->Bind(wxEVT_RADIOBUTTON, handler);
    window->Bind(wxEVT_CHECKBOX, handler);
}

void COrdShapeDialog::EnableControls(const std::vector<int>& ids, bool enable) {
    for (int id : ids) {
        if (wxWindow* window = FindWindow(id)) {
            window->Enable(enable);
        }
    }
}

void COrdShapeDialog::ShowControl(int id, bool show) {
    if (wxWindow* window = FindWindow(id)) {
        window->Show(show);
    }
}

std::vector<int> COrdShapeDialog::AdvancedControls() const {
    return {ID_SPACE, ID_WIDTH_SPIN, ID_WIDTH, ID_LENGTH_SPIN, ID_LENGTH, ID_INVERT};
}

void COrdShapeDialog::OnAdvancedSetting() {
    ReadControls();
    const bool checked = wxDynamicCast(FindWindow(ID_ADVANCED), wxCheckBox)->GetValue();
    EnableControls(AdvancedControls(), checked);
}

// The dialog's data exchange: an edit without a number keeps its member's value and the text
// the user typed, and is told with the number message.
void COrdShapeDialog::ReadControls() {
    const NumberField* withoutNumber = nullptr;
    for (NumberField& field : m_numbers) {
        if (const std::optional<int> number = NumberIn(Edit(field.editId))) {
            field.Set(*number);
            field.shown = *number;
        } else if (withoutNumber == nullptr) {
            withoutNumber = &field;
        }
    }
    if (auto* space = wxDynamicCast(FindWindow(ID_SPACE), wxChoice); space && space->GetSelection() != wxNOT_FOUND) {
        m_controller->Model().m_spaceIndex = space->GetSelection();
    }
    ReadShape();
    if (withoutNumber != nullptr) {
        TellNoNumber(*withoutNumber);
    }
}

void COrdShapeDialog::WriteControls() {
    m_writing = true;
    const COrdDialogController& c = *m_controller;
    for (NumberField& field : m_numbers) {
        WriteNumber(field);
    }
    if (const OrdFineTune* fine = c.FineTune()) {
        WriteEditText(Edit(1266), wxString::FromUTF8(fine->m_fineTuneText));
    }
    for (const PictureGroup& group : m_pictureGroups) {
        SetPictureChoice(group.ids, *group.choice);
    }
    if (auto* space = wxDynamicCast(FindWindow(ID_SPACE), wxChoice)) {
        space->SetSelection(c.Model().m_spaceIndex);
    }
    WritePatternLabels();
    if (auto* label = wxDynamicCast(FindWindow(ID_SIZE_TEXT), wxStaticText)) {
        SetSteadyLabel(*label, platform::ToWx(c.SizeText()));
    }
    WriteEditText(Edit(ID_FILE_NAME), platform::ToWx(c.FileNameText()));
    EnableControls({ID_CONVERT, ID_CHANGE}, c.CanConvert());
    EnableControls({ID_ZOOM_IN}, c.CanZoomIn());
    EnableControls({ID_ZOOM_OUT}, c.CanZoomOut());
    if (m_failureText) {
        m_failureText->Show(!c.CanConvert());
    }
    WriteScrollBars();
    WriteShape();
    m_writing = false;
}

// The pattern's width and length labels follow what their edits hold (0 while an edit holds no
// number), not the values kept meanwhile.
void COrdShapeDialog::WritePatternLabels() {
    const std::pair<int, int> labels[] = {{ID_WIDTH_LABEL, ID_WIDTH}, {ID_LENGTH_LABEL, ID_LENGTH}};
    for (const auto& [labelId, editId] : labels) {
        auto* label = wxDynamicCast(FindWindow(labelId), wxStaticText);
        if (label == nullptr || Edit(editId) == nullptr) {
            continue;
        }
        const int percent = NumberIn(Edit(editId)).value_or(0);
        const COrdDialogController& c = *m_controller;
        SetSteadyLabel(*label, platform::ToWx(labelId == ID_WIDTH_LABEL ? c.WidthLabel(percent) : c.LengthLabel(percent)));
    }
}

void COrdShapeDialog::WriteEditText(wxTextCtrl* edit, const wxString& text) {
    if (edit != nullptr && edit->GetValue() != text) {
        edit->ChangeValue(text);
    }
}

void COrdShapeDialog::WriteScrollBars() {
    const COrdPreviewZoom& zoom = m_controller->Zoom();
    const std::pair<wxScrollBar*, const OrdScrollBar*> bars[] = {{m_hbar, &zoom.m_horizontal}, {m_vbar, &zoom.m_vertical}};
    for (const auto& [bar, state] : bars) {
        if (bar == nullptr) {
            continue;
        }
        const int area = bar == m_hbar ? zoom.AreaWidth() : zoom.AreaHeight();
        bar->SetScrollbar(state->position, std::max(area, 1), state->range + std::max(area, 1), 10);
        bar->Enable(state->Enabled());
        bar->Show(m_controller->CanConvert());
    }
}

void COrdShapeDialog::FocusEdit(int controlId) {
    if (wxTextCtrl* edit = Edit(controlId)) {
        edit->SetFocus();
        edit->ShowPosition(edit->GetLastPosition());  // moves the caret: before the selection
        edit->SelectAll();
    }
}

void COrdShapeDialog::RefreshPreview() {
    if (m_preview) {
        m_preview->Refresh();
    }
}

void COrdShapeDialog::OnPaintPreview() {
    wxPaintDC dc(m_preview);
    const wxSize size = m_preview->GetClientSize();
    dc.SetBackground(wxBrush(m_areaBackground));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (!m_controller->CanConvert() || size.x <= 2 || size.y <= 2) {
        return;
    }
    // The canvas and the bitmap are kept while the area keeps its size.
    if (!m_paintArea || m_paintArea->Width() != size.x - 2 || m_paintArea->Height() != size.y - 2) {
        m_paintArea = std::make_unique<CRasterCanvas>(size.x - 2, size.y - 2);
        m_paintBitmap = wxBitmap(size.x - 2, size.y - 2, 24);
    }
    // The worker's picture goes to the bitmap as it is, without a copy between.
    const CRasterCanvas& picture = m_controller->PreviewPicture(*m_paintArea);
    if (WriteRasterToBitmap(picture, m_paintBitmap)) {
        dc.DrawBitmap(m_paintBitmap, 1, 1);
    } else {
        dc.DrawBitmap(wxBitmap(ImageOfRaster(picture)), 1, 1);
    }
}

void COrdShapeDialog::OnScroll(bool horizontal, OrdScrollCode code, int position) {
    m_controller->OnScroll(horizontal, code, position);
    WriteScrollBars();
}

void COrdShapeDialog::OnZoom(bool in) {
    if (in) {
        m_controller->OnZoomIn();
    } else {
        m_controller->OnZoomOut();
    }
}

void COrdShapeDialog::OnInvert() {
    COrdShapeModel& model = m_controller->Model();
    COrdMirrorDlg dialog(this, model.m_stxData.empty() ? nullptr : model.m_stxData.data(), model.m_stxData.size());
    dialog.m_widthMirror = model.m_widthMirror;
    dialog.m_lengthMirror = model.m_lengthMirror;
    if (dialog.ShowModal() == wxID_OK) {
        m_controller->OnInvert(dialog.m_widthMirror, dialog.m_lengthMirror);
    }
}
