# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for scaled_plain_sweep.
