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

class EditDrag {
 public:
  explicit EditDrag(ToolHost& host) : host_(host) {}
  virtual ~EditDrag() = default;
  virtual void Move(const BoardMouseEvent& event) = 0;
  virtual void Release(const BoardMouseEvent& event) = 0;
  virtual void Paint(QPainter& painter) { (void)painter; }
  virtual ToolStatus Status() const { return {.Drawing = true, .Moving = true}; }

 protected:
  ToolHost& host_;
};

// A press on a selected element at `press`; `reference` is the point the move
// is measured from (the element's point nearest to the press).
std::unique_ptr<EditDrag> MakeMoveDrag(ToolHost& host, PointF press, PointF reference);
// A press on empty space; singleElements (Alt) selects elements without their units.
std::unique_ptr<EditDrag> MakeFrameDrag(ToolHost& host, PointF press, bool singleElements);
// A press on node `node` of a track or zone (EdgeNodeBase + i for the middle
// of segment i); alt drags a segment middle as the whole segment.
std::unique_ptr<EditDrag> MakeNodeDrag(ToolHost& host, Element& element, int node, const BoardMouseEvent& press);
// A press on the start (0) or stop (1) handle of a circle.
std::unique_ptr<EditDrag> MakeArcHandleDrag(ToolHost& host, Element& circle, int handle);
std::unique_ptr<EditDrag> MakeOriginDrag(ToolHost& host);

}  // namespace lumvek
