#pragma once
// The panel that shows the player's notices (platform/ui/Notices.h) over a screen: a card with the
// message and an OK button that dismisses it, shown while a notice waits and drawn over every
// other widget of its canvas (it takes every press while shown). Built into each menu screen and
// the match HUD:
//   Notices            an empty, full-screen holder with the NoticeView
//     NoticePanel      hidden while no notice waits; a dimmed cover
//       NoticeCard/NoticeText, NoticeCard/NoticeOkButton
class Transform;

void AddNoticePanel(Transform& canvas);
