// Vlm.h - everything a host application uses of Vlm.dll.
//
// Include after the class layer's headers (afxwin.h, afxext.h, afxcmn.h,
// afxdlgs.h), or alone: each header brings what it needs.
#pragma once

#include <afxwin.h>
#include <afxext.h>
#include <afxcmn.h>
#include <afxdlgs.h>

// Skin core
#include "core/SkinBitmaps.h"
#include "core/BitmapDrawer.h"
#include "core/VellumAPI.h"
#include "core/SubclassWnd.h"
#include "core/SkinPalette.h"
#include "core/PaintCycle.h"
#include "core/HiddenDefault.h"
#include "core/HoverTracker.h"
#include "core/ControlLook.h"

// Buttons
#include "core/DrawHelpers.h"
#include "controls/buttons/AbstractButton.h"
#include "controls/buttons/VellumButton.h"
#include "controls/buttons/VellumButton2.h"
#include "controls/buttons/AbstractRadioCheckButton.h"
#include "controls/buttons/VellumCheckBox.h"
#include "controls/buttons/VellumRadioButton.h"

// Static decoration
#include "controls/static/AbstractStatic.h"
#include "controls/static/VellumStatic.h"
#include "controls/static/AbstractGroupBox.h"
#include "controls/static/VellumGroupBox.h"
#include "controls/static/VellumGroupBox2.h"

// Window frames
#include "frames/AbstractDialog.h"
#include "frames/VellumDialogPainter.h"
#include "frames/VellumDialogPainter2.h"
#include "frames/VellumDialog.h"
#include "frames/VellumDialog2.h"
#include "frames/SkinChildren.h"
#include "frames/AbstractPropertySheet.h"
#include "frames/AbstractPropertyPage.h"
#include "frames/VellumPropertySheet.h"
#include "frames/VellumPropertyPage.h"

// Tab controls
#include "controls/headers/AbstractTabPainter.h"
#include "controls/headers/AbstractTabCtrl.h"
#include "controls/headers/VellumTabPainter.h"
#include "controls/headers/VellumTabCtrl.h"

// Popup menus
#include "menus/AbstractMenuPainter.h"
#include "menus/AbstractMenu.h"
#include "menus/VellumMenu.h"

// Scroll bars
#include "scrollbars/AbstractScrollBarPainter.h"
#include "scrollbars/AbstractScrollBarPaintHook.h"
#include "scrollbars/VellumScrollBarPainter.h"
#include "scrollbars/VellumScrollBarPainter2.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

// Edits
#include "controls/lists/VellumEdge.h"
#include "controls/lists/VellumEdit.h"
#include "controls/lists/AbstractEdit2.h"
#include "controls/lists/VellumEdit2Painter.h"
#include "controls/lists/VellumEdit2.h"

// Lists and combo boxes
#include "controls/lists/VellumListBox.h"
#include "controls/lists/VellumListCtrl.h"
#include "controls/lists/VellumTreeCtrl.h"
#include "controls/lists/AbstractComboBoxPainter.h"
#include "controls/lists/AbstractComboBox.h"
#include "controls/lists/VellumComboBoxPainter.h"
#include "controls/lists/VellumComboBox.h"

// Header controls
#include "controls/headers/AbstractHeaderPainter.h"
#include "controls/headers/AbstractHeaderCtrl.h"
#include "controls/headers/VellumHeaderPainter.h"
#include "controls/headers/VellumHeaderCtrl.h"

// Menus
#include "menus/MenuHelpers.h"

// Message box
#include "msgbox/MessageBoxDialog.h"
#include "msgbox/VellumMessageBox.h"

// Range and bar controls
#include "controls/range/AbstractProgressPainter.h"
#include "controls/range/AbstractProgressCtrl.h"
#include "controls/range/VellumProgressPainter.h"
#include "controls/range/VellumProgressCtrl.h"
#include "controls/range/AbstractSliderPainter.h"
#include "controls/range/AbstractSliderCtrl.h"
#include "controls/range/VellumSliderPainter.h"
#include "controls/range/VellumSliderCtrl.h"
#include "controls/range/AbstractSpinButtonPainter.h"
#include "controls/range/AbstractSpinButtonCtrl.h"
#include "controls/range/VellumSpinButtonPainter.h"
#include "controls/range/VellumSpinButtonCtrl.h"

// Size grip
#include "controls/headers/AbstractResizeBoxPainter.h"
#include "controls/headers/AbstractResizeBox.h"
#include "controls/headers/VellumResizeBoxPainter.h"
#include "controls/headers/VellumResizeBox.h"
