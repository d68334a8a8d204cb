#pragma once

#include <string>

#include "DLL/Sendora/DiskFolder.h"
#include "DLL/Sendora/FolderListHost.h"
#include "DLL/Sendora/FolderListModel.h"
#include "DLL/Sendora/wx/SortListCtrl.h"

class wxBitmap;
class wxBitmapComboBox;
class wxImageList;
class CRasterCanvas;
struct PlacesBox;

// The common part of the transfer library's folder lists on screen: the rows of its model
// (FolderListModel.h), their pictures, filling from a folder of the PC, and creating,
// renaming and deleting files and folders there. The machine and drive list and the PC
// list add their places and navigation. It is the window side of its models: it runs
// their machine operations behind the progress dialog and keeps the pictures.
//
// Small (16) and large (48) pictures are kept index for index in step: the strip first, then
// any fixed pictures a derived list adds, then a pair per listed file. A fill drops the pairs
// of the previous fill, so the picture lists do not grow with every visit.
class CFolderListCtrl : public CSortListCtrl, public IFolderListHost {
public:
    explicit CFolderListCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize);

    // The part of a list's setup shared by the derived lists: the list kind, the places box
    // (may be null) and the picture lists with the strip.
    void SetupLists(int kind, wxBitmapComboBox* places);
    // Large pictures (the icon view) or a report of names with small pictures under the
    // one column "Name".
    void SetReportView(bool report);
    bool IsReportView() const;

    int Kind() const { return m_model.listKind; }
    int CheckedCount() const { return m_model.checkedCount; }
    FolderLocation& Location() { return m_model.location; }
    const FolderLocation& Location() const { return m_model.location; }
    CFolderListModel& Model() { return m_model; }
    wxImageList* SmallImages() const { return m_small; }
    wxImageList* LargeImages() const { return m_large; }

    bool IsListedFile(const std::u16string& name) const;
    // -1 nothing selected, 1 a file selected, 0 a place, drive or folder.
    int IsSelectedFile() const;
    // The selected row, -1 for none.
    long Selected() const;
    void ToggleCheck();
    void UncheckAll();
    void CheckAll();

    // Lists a PC folder: the depth changes by depthChange, rows are inserted from firstIndex;
    // mode LISTING_ALL, LISTING_FILES or LISTING_FOLDERS. The next free index, or -1 (the list
    // unchanged) when the folder cannot be read.
    int FillFromFolder(const std::u16string& folder, int depthChange, int firstIndex, int mode, bool checkable);
    // The picture pair of a design or STX file: the index of its unchecked picture, or -1.
    int MakeThumbnail(const std::u16string& path, bool checkable);
    int MakeStxThumbnail(const std::u16string& path, bool checkable);
    // Adds a file's small type picture to the small list.
    void AddTypeIcon(const std::u16string& name);

    // Creates a folder; a failure is shown with the system's text.
    bool CreateFolder(const std::u16string& path);
    // Renames the row after its label was edited to `typed` (never over an existing entry),
    // its companion file with it; true when renamed. A refused name reopens the edit.
    bool RenameItem(long index, const wxString& typed);
    // Deletes the checked files after the user confirmed; false when nothing was asked or
    // the user said no.
    bool DeleteChecked();
    // Creates a "New Folder" (or "New Folder (2)", ...) and starts editing its name.
    void NewFolder();
    // Starts editing the name of a row.
    void StartLabelEdit(long index);
    // Rebuilds the places box; the derived lists know their places.
    virtual void UpdatePlaces() {}

    // Shows the model's rows.
    void ShowModel();
    // The row at a point of the list or of one of its windows (-1: none), and where a row is
    // shown, in the list's client coordinates (empty when it is not).
    virtual long RowAt(const wxWindow* window, const wxPoint& at) const;
    virtual wxRect ShownRowRect(long row) const;
    // Shows rows after a navigation: nothing is selected.
    void ShowNewRows();
    // Counts the navigations, so that a click made before one is not applied after it.
    int Navigations() const { return m_navigations; }
    // Shows a places box's rows (indented by their level) and its selection.
    void ShowPlaces(const PlacesBox& places);

    // The window side of the models.
    TransferRun RunTransfer(TransferRequest request) override;
    int FilePicture(const std::u16string& path, bool checkable) override;
    int FetchedPicture(const std::u16string& name, std::span<const std::uint8_t> bytes, bool checked,
                       bool writeDialog) override;
    void DropFilePictures() override;

protected:
    // The model's rows were shown.
    virtual void RowsShown() {}
    // Label edits: whether a row's name may be edited (files and folders below the places),
    // and the end of an edit, the rename done by the list's model.
    virtual bool CanEditLabel(long index) const;
    virtual EditEnd FinishLabelEdit(long index, const std::u16string& typed, bool cancelled);

    // Pictures a derived list adds once, after the strip, stay through every fill.
    void KeepFixedPictures() { m_fixedPictures = PictureCount(); }
    int PictureCount() const;
    // Adds two pictures to both lists; the index of the first.
    int AddPicturePair(const wxBitmap& small0, const wxBitmap& small1, const wxBitmap& large0,
                       const wxBitmap& large1);
    std::u16string PathOf(const std::u16string& name) const;
    void ReopenLabelEdit(long index);
    wxBitmapComboBox* Places() const { return m_places; }
    wxImageList* PlacesImages() const { return m_placesImages; }

private:
    void OnBeginLabelEdit(wxListEvent& event);
    void OnEndLabelEdit(wxListEvent& event);
    int AddFilePictures(const CRasterCanvas& thumbnail, const std::u16string& name, bool checkable);

    CFolderListModel m_model;
    wxImageList* m_small = nullptr;
    wxImageList* m_large = nullptr;
    wxImageList* m_placesImages = nullptr;
    int m_fixedPictures = 0;
    int m_navigations = 0;
    wxBitmapComboBox* m_places = nullptr;
};
