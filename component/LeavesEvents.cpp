// SPDX-License-Identifier: MIT
// The events' handlers: read and set.
#include "component/LeavesPrivate.h"
#include <leaves/Leaves.h>
#include <utility>

namespace leaves {

// Each event has one slot in the Events state, so setting a handler replaces the one before it
// instead of adding a second. Setters take the handler by value and move it into the slot; getters
// return a reference to the slot itself, which shows a later replacement too.
const TNewPageEvent& TLeaves::OnNewPage() const { return d->Events.NewPage; }
void TLeaves::SetOnNewPage(TNewPageEvent handler) { d->Events.NewPage = std::move(handler); }
const TNotifyEvent& TLeaves::OnStartPageHeader() const { return d->Events.StartPageHeader; }
// Fired only when the header has entries, after the body style is saved, so font name, alignment,
// direction and margins changed here are put back after the header.
void TLeaves::SetOnStartPageHeader(TNotifyEvent handler) { d->Events.StartPageHeader = std::move(handler); }
const TNotifyEvent& TLeaves::OnEndPageHeader() const { return d->Events.EndPageHeader; }
// Fired before the body top is worked out: lines written here push the body down.
void TLeaves::SetOnEndPageHeader(TNotifyEvent handler) { d->Events.EndPageHeader = std::move(handler); }
const TNotifyEvent& TLeaves::OnStartPageFooter() const { return d->Events.StartPageFooter; }
// Fired only when the footer has entries, with YPos already set to the content limit plus the
// footer gap.
void TLeaves::SetOnStartPageFooter(TNotifyEvent handler) { d->Events.StartPageFooter = std::move(handler); }
const TNotifyEvent& TLeaves::OnEndPageFooter() const { return d->Events.EndPageFooter; }
// The footer's reserved height counts the gap and its entries, not lines written here.
void TLeaves::SetOnEndPageFooter(TNotifyEvent handler) { d->Events.EndPageFooter = std::move(handler); }
const TNotifyEvent& TLeaves::OnStartColumnHeader() const { return d->Events.StartColumnHeader; }
void TLeaves::SetOnStartColumnHeader(TNotifyEvent handler) { d->Events.StartColumnHeader = std::move(handler); }
const TNotifyEvent& TLeaves::OnEndColumnHeader() const { return d->Events.EndColumnHeader; }
void TLeaves::SetOnEndColumnHeader(TNotifyEvent handler) { d->Events.EndColumnHeader = std::move(handler); }
const TNotifyEvent& TLeaves::OnPreviewPageChanged() const { return d->Events.PreviewPageChanged; }
void TLeaves::SetOnPreviewPageChanged(TNotifyEvent handler) { d->Events.PreviewPageChanged = std::move(handler); }
const TZoomChangedEvent& TLeaves::OnZoomChanged() const { return d->Events.ZoomChanged; }
void TLeaves::SetOnZoomChanged(TZoomChangedEvent handler) { d->Events.ZoomChanged = std::move(handler); }
const TKeyEvent& TLeaves::OnKeyDown() const { return d->Events.KeyDown; }
void TLeaves::SetOnKeyDown(TKeyEvent handler) { d->Events.KeyDown = std::move(handler); }
const TMouseEvent& TLeaves::OnMouseDown() const { return d->Events.MouseDown; }
void TLeaves::SetOnMouseDown(TMouseEvent handler) { d->Events.MouseDown = std::move(handler); }
const TMouseEvent& TLeaves::OnMouseUp() const { return d->Events.MouseUp; }
void TLeaves::SetOnMouseUp(TMouseEvent handler) { d->Events.MouseUp = std::move(handler); }

}  // namespace leaves
