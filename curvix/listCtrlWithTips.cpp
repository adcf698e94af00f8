#include "curvix/listCtrlWithTips.h"

ListCtrlWithTips::ListCtrlWithTips(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxValidator& validator, const wxString& name)
    : wxListCtrl(parent, id, pos, size, style, validator, name) {}

ListCtrlWithTips::~ListCtrlWithTips() = default;
