"""The cut-out figures. Every piece is drawn facing right, in pixels with y down, around the joint it turns on."""
