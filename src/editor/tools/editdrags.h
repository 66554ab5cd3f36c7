#pragma once
// The drags of the edit tool, each from the press to the release of the left
// button: moving the selection (with rubber-band tracks stretched along), a
// selection frame, a node of a track or zone (or a new node in the middle of
// a segment, or with Alt the whole segment), an arc handle of a circle, and
// the origin mark. The release applies the drag with one undo step when it
// changed something; until then only the preview shows it.
#include <QPainter>
#include <memory>

#include "editor/tools/toolhost.h"
#include "editor/tools/toolsupport.h"

namespace lumvek {

class TEditDrag {
 public:
  explicit TEditDrag(TToolHost& host) : host_(host) {}
  virtual ~TEditDrag() = default;
  virtual void Move(const TBoardMouseEvent& event) = 0;
  virtual void Release(const TBoardMouseEvent& event) = 0;
  virtual void Paint(QPainter& painter) { (void)painter; }
  virtual TToolStatus Status() const { return {.Drawing = true, .Moving = true}; }

 protected:
  TToolHost& host_;
};

// A press on a selected element at `press`; `reference` is the point the move
// is measured from (the element's point nearest to the press).
std::unique_ptr<TEditDrag> MakeMoveDrag(TToolHost& host, TPointF press, TPointF reference);
// A press on empty space; singleElements (Alt) selects elements without their units.
std::unique_ptr<TEditDrag> MakeFrameDrag(TToolHost& host, TPointF press, bool singleElements);
// A press on node `node` of a track or zone (EdgeNodeBase + i for the middle
// of segment i); alt drags a segment middle as the whole segment.
std::unique_ptr<TEditDrag> MakeNodeDrag(TToolHost& host, TObjekt& element, int node, const TBoardMouseEvent& press);
// A press on the start (0) or stop (1) handle of a circle.
std::unique_ptr<TEditDrag> MakeArcHandleDrag(TToolHost& host, TObjekt& circle, int handle);
std::unique_ptr<TEditDrag> MakeOriginDrag(TToolHost& host);

}  // namespace lumvek
